/*
 * Gives a UI control its interaction state: hovered, pressed, selected or disabled, shown as a
 * tint on a graphic. Enabled controls list themselves in a shared registry, which FindSelectable
 * searches when a move event should pass the selection to a neighbour. The selection itself is
 * held by EventSystem, not here, so IsSelected asks for it each time. Handlers change a flag and
 * then call UpdateTint, which works out the colour afresh from the whole state.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Selectable*>& Registry() {
    // Created on first use, so it exists whenever the first control is enabled.
    static std::vector<Selectable*> all;
    return all;
}

Vector2 Direction(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return {-1.0f, 0.0f};
        case MoveDirection::Right: return {1.0f, 0.0f};
        case MoveDirection::Up: return {0.0f, 1.0f};
        case MoveDirection::Down: return {0.0f, -1.0f};
    }
    // A zero vector makes every dot product in FindSelectable 0, so a value outside the enum finds
    // no neighbour.
    return {};
}

}  // namespace

const std::vector<Selectable*>& Selectable::All() {
    // This is the live list: enabling or disabling a control while looping over it invalidates the
    // iterators.
    return Registry();
}

void Selectable::Reflect(Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("interactable", _interactable);
    fields.Field("targetGraphic", _targetGraphic);
    fields.Field("normalColor", _normalColor);
    fields.Field("highlightedColor", _highlightedColor);
    fields.Field("pressedColor", _pressedColor);
    fields.Field("selectedColor", _selectedColor);
    fields.Field("disabledColor", _disabledColor);
    fields.Field("navigation", _navigation);
}

void Selectable::OnEnable() {
    // The flag keeps a control from being listed twice if it is enabled again without a disable in
    // between.
    if (!_listed) {
        Registry().push_back(this);
        _listed = true;
    }
    UpdateTint();
}

void Selectable::OnDisable() {
    if (_listed) {
        std::erase(Registry(), this);
        _listed = false;
    }
    // A disabled control may get no exit or up event, so both flags are cleared here; otherwise it
    // could come back looking hovered or pressed.
    _hovered = false;
    _pressed = false;
    if (IsSelected()) {
        EventSystem::SetSelected(nullptr);
    }
    UpdateTint();
}

void Selectable::LateUpdate() {
    // A CanvasGroup can change whether the control is interactable without calling it, so the tint
    // is worked out again each frame.
    UpdateTint();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(GetGameObject()).Interactable;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* target = _targetGraphic.Get()) {
        return target;
    }
    return GetComponent<Graphic>();
}

bool Selectable::IsSelected() const {
    return EventSystem::Selected() == &GetGameObject();
}

void Selectable::Select() {
    EventSystem::SetSelected(&GetGameObject());
}

void Selectable::UpdateTint() {
    Graphic* target = TargetGraphic();
    if (target == nullptr) {
        return;
    }
    Color tint = _normalColor;
    // The order sets the priority: disabled beats pressed, pressed beats hovered, and hovered
    // beats selected.
    if (!IsInteractable()) {
        tint = _disabledColor;
    } else if (_pressed) {
        tint = _pressedColor;
    } else if (_hovered) {
        tint = _highlightedColor;
    } else if (IsSelected()) {
        tint = _selectedColor;
    }
    target->SetTint(tint);
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
    const RectTransform* own = GetComponent<RectTransform>();
    if (own == nullptr) {
        return nullptr;
    }
    const Vector2 dir = Direction(direction);
    const Vector2 from = own->ScreenRect().Center();
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* other : Registry()) {
        // Only the other control's navigation setting counts here; a control set to None can still
        // move the selection away from itself.
        if (other == this || other->_navigation == SelectableNavigation::None || !other->IsInteractable()) {
            continue;
        }
        const RectTransform* rect = other->GetComponent<RectTransform>();
        if (rect == nullptr || rect->GetCanvas() == nullptr ||
            rect->GetCanvas()->RenderMode() != CanvasRenderMode::ScreenSpaceOverlay ||
            CanvasGroup::EffectOn(other->GetGameObject()).Alpha <= 0.0f) {
            continue;
        }
        const Vector2 offset = rect->ScreenRect().Center() - from;
        const float dot = offset.x * dir.x + offset.y * dir.y;
        const float distance = offset.SqrMagnitude();
        // Keeps only centres strictly ahead in the given direction, and also prevents a division
        // by zero for a control at the same centre.
        if (dot <= 0.0f || distance <= 0.0f) {
            continue;
        }
        // Dividing by the squared distance favours near and well aligned controls. Moving right,
        // an offset of (100, 0) scores 100 / 10000 = 0.01, (200, 0) scores 0.005, and (50, 50)
        // scores 50 / 5000 = 0.01. On a tie the control listed first wins.
        const float score = dot / distance;
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    _hovered = true;
    UpdateTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    _hovered = false;
    UpdateTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) {
        return;
    }
    _pressed = true;
    Select();
    UpdateTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    UpdateTint();
}

void Selectable::OnSelect() {
    UpdateTint();
}

void Selectable::OnDeselect() {
    UpdateTint();
}

void Selectable::OnMove(MoveDirection direction) {
    if (Selectable* next = FindSelectable(direction)) {
        next->Select();
    }
}

}  // namespace engine
