/*
 * Keeps a skinned mesh showing the selected skin by applying the saved number at Awake and the
 * number carried by each later SkinChanged event. Both paths end in OnSkinChanged, which uses the
 * number as an index into the catalogue's materials. The subscription lasts from Awake until
 * OnDestroy or the destructor, whichever comes first.
 */
#include "Hero/SkinChanger.h"

#include <string>

#include "Hero/SkinsScriptableObject.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

void SkinChanger::Reflect(engine::Fields& fields) {
    fields.Field("_skin", _skin);
    fields.Field("_skinsMaterial", _skinsMaterial);
}

engine::SkinnedMeshRenderer* SkinChanger::Skin() const {
    return _skin.Get();
}

void SkinChanger::Awake() {
    SaveLoadSystem::SkinChanged.Add(this, &SkinChanger::OnSkinChanged);
    _subscribed = true;
    // Without save data no skin is applied here, and the renderer keeps its material until
    // SkinChanged is raised.
    if (SaveLoadSystem::Data() != nullptr) {
        OnSkinChanged(SavedSkin(SkinCount(), "SkinChanger on \"" + GetGameObject().Name() + "\""));
    }
}

// Returns the saved number if it lies in 0 to skinCount - 1, else 0: with 5 skins, a saved 4 is
// returned and a saved 5 becomes 0. The reader's name only labels the log line.
int SkinChanger::SavedSkin(int skinCount, const std::string& reader) {
    if (SaveLoadSystem::Data() == nullptr) {
        return 0;
    }
    const int saved = SaveLoadSystem::SelectedSkinNumber();
    if (saved >= 0 && saved < skinCount) {
        return saved;
    }
    engine::Debug::LogError(reader + ": the saved skin " + std::to_string(saved) + " is not one of the " +
                            std::to_string(skinCount) + " skins; skin 0 is used");
    // Saved back, so the next reader (the shop, the next scene's hero) finds a skin it can show.
    SaveLoadSystem::SaveSelectedSkinNumber(0);
    return 0;
}

// A missing catalogue counts as 0 skins, so every number fails the range check in OnSkinChanged
// and the null pointer is never followed.
int SkinChanger::SkinCount() const {
    return _skinsMaterial != nullptr ? static_cast<int>(_skinsMaterial->SkinMaterials.Count()) : 0;
}

// The event is static: a changer deleted without OnDestroy (a run torn down) must not stay in it.
SkinChanger::~SkinChanger() {
    Unsubscribe();
}

void SkinChanger::OnDestroy() {
    Unsubscribe();
}

void SkinChanger::Unsubscribe() {
    // The flag makes a second call do nothing, as when the destructor runs after OnDestroy.
    if (_subscribed) {
        SaveLoadSystem::SkinChanged.Remove(this, &SkinChanger::OnSkinChanged);
        _subscribed = false;
    }
}

void SkinChanger::OnSkinChanged(int skinNumber) {
    engine::SkinnedMeshRenderer* skin = _skin.Get();
    const int count = SkinCount();
    // Checked here as well because numbers from the event have not gone through SavedSkin.
    if (skin == nullptr || skinNumber < 0 || skinNumber >= count) {
        engine::Debug::LogError(
            "SkinChanger on \"" + GetGameObject().Name() + "\": skin " + std::to_string(skinNumber) +
            (skin == nullptr
                 ? " cannot be shown: _skin is not set"
                 : " is not in the catalogue of " + std::to_string(count) + "; the current skin stays on"));
        return;
    }
    skin->SetMaterial(_skinsMaterial->SkinMaterials[static_cast<std::size_t>(skinNumber)]);
}

PEAKRUN_REGISTER_COMPONENT(SkinChanger);

}  // namespace game
