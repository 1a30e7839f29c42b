/*
 * Works out how the CanvasGroups on an object and its ancestors act on it together: alphas
 * multiply, and each flag holds only while every group met on the way up has it set.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Reflect(Fields& fields) {
    fields.Field("alpha", _alpha);
    fields.Field("interactable", _interactable);
    fields.Field("blocksRaycasts", _blocksRaycasts);
    fields.Field("ignoreParentGroups", _ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (group == nullptr) {
            continue;
        }
        effect.Alpha *= group->_alpha;
        effect.Interactable = effect.Interactable && group->_interactable;
        effect.BlocksRaycasts = effect.BlocksRaycasts && group->_blocksRaycasts;
        if (group->_ignoreParentGroups) {
            // Stops after this group's own values are in: 0.5 below an ignoring 0.8 gives 0.4,
            // whatever lies above.
            break;
        }
    }
    return effect;
}

}  // namespace engine
