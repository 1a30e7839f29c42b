/*
 * Connects the spawner's arrival event to the counter text and its animation. An arrival reads the
 * saved balance again instead of adding one, so the first of several icons already brings up the
 * full total and the later ones may only replay the animation.
 */
#include "UI/GemsPanel.h"

#include "UI/GemsAnimationSpawner.h"
#include "UI/GemsCountText.h"
#include "engine/anim/AnimationClipPlayer.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void GemsPanel::Reflect(engine::Fields& fields) {
    fields.Field("_gemsAnimationSpawner", _gemsAnimationSpawner);
    fields.Field("_animation", _animation);
    fields.Field("_gemsCountText", _gemsCountText);
}

void GemsPanel::Awake() {
    if (GemsAnimationSpawner* spawner = _gemsAnimationSpawner.Get()) {
        spawner->GemArrived().Add(this, &GemsPanel::OnGemArrived);
    }
}

void GemsPanel::OnDestroy() {
    if (GemsAnimationSpawner* spawner = _gemsAnimationSpawner.Get()) {
        spawner->GemArrived().Remove(this, &GemsPanel::OnGemArrived);
    }
}

// Text and animation are handled separately: if one reference is missing, the other still reacts.
void GemsPanel::OnGemArrived() {
    if (GemsCountText* text = _gemsCountText.Get()) {
        text->UpdateText();
    }
    if (engine::AnimationClipPlayer* animation = _animation.Get()) {
        animation->Play();
    }
}

PEAKRUN_REGISTER_COMPONENT(GemsPanel);

}  // namespace game
