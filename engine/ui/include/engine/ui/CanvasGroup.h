#pragma once
// CanvasGroup: fades and locks a whole UI subtree.
//
// "alpha" (0..1) multiplies the colour alpha of everything below; "interactable" false makes every
// selectable below non-interactable (buttons do not click, sliders do not move, fields do not take
// focus) while the subtree still catches the pointer; "blocksRaycasts" false lets the pointer pass
// through the subtree to what lies beneath. A subtree whose effective alpha is 0 is invisible and
// never catches the pointer either, so a faded-out panel cannot swallow clicks. "ignoreParentGroups"
// starts the product afresh at this group.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // The groups on `object` and its ancestors combined, as the layout pass combines them.
    struct Effect {
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);

    void Reflect(Fields& fields) override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
