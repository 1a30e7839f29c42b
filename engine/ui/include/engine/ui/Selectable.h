#pragma once
// Selectable: the base of the UI's controls (Button, Slider, InputField): it can be interactable or
// not, takes the selection for keyboard and gamepad navigation, and tints its target graphic by
// state (normal, highlighted under the pointer, pressed, selected, disabled).
//
// Fields: "interactable" (default true), "targetGraphic" (the graphic to tint; default the first
// graphic on the object), "normalColor", "highlightedColor", "pressedColor", "selectedColor",
// "disabledColor", "navigation" (0 automatic: arrow keys, d-pad and stick reach it; 1 none: it is
// skipped, as on-screen game controls are).
// IsInteractable() also needs every CanvasGroup above to be interactable.
// Automatic navigation picks, among the other interactable selectables on screen, the one whose
// centre lies most squarely in the direction moved (the largest dot(direction, offset) / |offset|^2),
// so the nearest control in line wins.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class Graphic;

enum class SelectableNavigation { Automatic = 0, None = 1 };

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, enabled, on an active object, and every canvas group above is interactable.
    bool IsInteractable() const;
    SelectableNavigation Navigation() const { return _navigation; }
    void SetNavigation(SelectableNavigation navigation) { _navigation = navigation; }
    Graphic* TargetGraphic() const;

    bool IsHighlighted() const { return _hovered; }
    bool IsPressed() const { return _pressed; }
    bool IsSelected() const;
    // Makes this the selected object of the event system.
    void Select();

    // The selectable that automatic navigation reaches from this one, or null.
    Selectable* FindSelectable(MoveDirection direction) const;
    // Every enabled selectable on an active object.
    static const std::vector<Selectable*>& All();

    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    // Navigates to FindSelectable(direction); controls that use some directions themselves (a
    // slider's left and right) override it.
    void OnMove(MoveDirection direction) override;

    void Reflect(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void UpdateTint();

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Color _normalColor = Color::White();
    Color _highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color _selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    SelectableNavigation _navigation = SelectableNavigation::Automatic;
    bool _hovered = false;
    bool _pressed = false;
    bool _listed = false;
};

}  // namespace engine
