/*
 * Turns a positive gem grant into flying copies of a template and passes on each icon's arrival as
 * its own GemArrived event. Grants come in through the static SaveLoadSystem::GemsAdded event,
 * which is followed from Awake to OnDestroy.
 */
#include "UI/GemsAnimationSpawner.h"

#include <algorithm>

#include "Logic/SaveLoadSystem.h"
#include "UI/GemsAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace game {

void GemsAnimationSpawner::Reflect(engine::Fields& fields) {
    fields.Field("_template", _template);
    fields.Field("_parent", _parent);
}

void GemsAnimationSpawner::Awake() {
    SaveLoadSystem::GemsAdded.Add(this, &GemsAnimationSpawner::OnGemsAdded);
}

void GemsAnimationSpawner::OnDestroy() {
    SaveLoadSystem::GemsAdded.Remove(this, &GemsAnimationSpawner::OnGemsAdded);
}

void GemsAnimationSpawner::OnGemsAdded(int count) {
    if (_template == nullptr || count <= 0) {
        return;
    }
    engine::RectTransform* parent = _parent.Get();
    // Without a _parent the icons are created under this component's own transform.
    engine::Transform* under = parent != nullptr ? &parent->GetTransform() : &GetTransform();
    // A grant of 3 makes 3 icons, one of 250 makes 100.
    for (int i = 0; i < std::min(count, MaxIconsPerGrant); ++i) {
        engine::GameObject* icon = engine::Object::Instantiate(*_template, under);
        GemsAnimation* animation = icon == nullptr ? nullptr : icon->GetComponentInChildren<GemsAnimation>(true);
        // Covers both a failed Instantiate and a copy that lacks the component. The return ends
        // the whole loop, so one grant logs this error at most once.
        if (animation == nullptr) {
            engine::Debug::LogError("GemsAnimationSpawner on \"" + GetGameObject().Name() +
                                    "\": _template has no GemsAnimation; no icon flies");
            engine::Object::Destroy(icon);
            return;
        }
        animation->GemArrived().Add(this, &GemsAnimationSpawner::OnIconArrived);
        ++_inFlight;
    }
}

// Called from inside the icon's own GemArrived, before that icon destroys itself. The count drops
// first, so listeners that read IconsInFlight no longer find this icon in it.
void GemsAnimationSpawner::OnIconArrived() {
    --_inFlight;
    if (_gemArrived.HasSubscribers()) {
        _gemArrived.Invoke();
    }
    engine::Debug::Log("gem arrived");
}

PEAKRUN_REGISTER_COMPONENT(GemsAnimationSpawner);

}  // namespace game
