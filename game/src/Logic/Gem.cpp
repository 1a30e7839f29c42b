/*
 * Ties a pick-up to a permanent mark in the save, keyed by _id. Awake reads the mark and either
 * hides the gem or subscribes OnPickUp; OnPickUp writes the mark through AddGems, so the next
 * Awake with the same id finds it. The object's active flag also serves as the record that the gem
 * has been taken in this scene.
 */
#include "Logic/Gem.h"

#include "Audio/Core/SourceAudio.h"
#include "Data/GuidText.h"
#include "Logic/CharacterControllerEnterTrigger.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleBurst.h"

namespace game {
namespace {

constexpr int kSparkles = 24;

}  // namespace

void Gem::Reflect(engine::Fields& fields) {
    fields.Field("_triggerEnter", _triggerEnter);
    fields.Field("_id", _id);
    fields.Field("_source", _source);
    fields.Field("_getSound", _getSound);
    fields.Field("_clip", _clip);
}

void Gem::GenerateId() {
    _id = NewGuidText();
}

void Gem::Awake() {
    // An empty id is only reported; the gem goes on working under the empty key.
    if (_id.empty()) {
        engine::Debug::LogError("Gem on \"" + GetGameObject().Name() +
                                "\": _id is empty, so it shares its collected mark with every gem without one");
    }
    _isGemAdded = SaveLoadSystem::IsGemAdded(_id);
    if (_isGemAdded) {
        GetGameObject().SetActive(false);
        // Leaves before subscribing, so a gem collected earlier keeps _subscribed false and
        // OnDestroy has nothing to remove.
        return;
    }
    if (CharacterControllerEnterTrigger* trigger = _triggerEnter.Get()) {
        trigger->Enter().Add(this, &Gem::OnPickUp);
        _subscribed = true;
    } else {
        engine::Debug::LogError("Gem on \"" + GetGameObject().Name() + "\": _triggerEnter is not set; it cannot be picked up");
    }
}

void Gem::OnDestroy() {
    if (CharacterControllerEnterTrigger* trigger = _triggerEnter.Get(); trigger != nullptr && _subscribed) {
        trigger->Enter().Remove(this, &Gem::OnPickUp);
    }
    _subscribed = false;
}

void Gem::OnPickUp(engine::CharacterController& /*controller*/) {
    // SetActive(false) at the end of this method is what makes the check work; without it a second
    // contact would call AddGems twice.
    if (!GetGameObject().ActiveSelf()) {
        return;  // a second contact reported in the same step: the gem is already taken
    }
    SaveLoadSystem::AddGems(1, _id);
    engine::ParticleBurst::Emit(GetTransform().Position() + engine::Vector3(0.0f, 0.6f, 0.0f),
                                engine::Color{0.35f, 0.85f, 1.0f, 1.0f}, kSparkles);
    if (SourceAudio* source = _source.Get()) {
        // Must come before the gem is deactivated, because deactivating an object also silences
        // whatever is still parented to it.
        source->GetTransform().SetParent(nullptr);
        source->Play(_clip.Key());
    }
    GetGameObject().SetActive(false);
}

PEAKRUN_REGISTER_COMPONENT(Gem);

}  // namespace game
