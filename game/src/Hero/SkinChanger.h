#pragma once
// SkinChanger: dresses the hero in the selected skin, wherever a hero is made (the lobby, every level,
// after a restart). When it is created it puts on the skin saved as selected; from then until its
// destruction it follows SaveLoadSystem::SkinChanged and, on each announcement, gives _skin the
// material of that skin number from the catalogue.
//
// Bad numbers: a saved selection outside the catalogue is logged once and replaced in the save by
// skin 0, which the hero wears (SavedSkin); an announced number outside it is logged and leaves the
// current material on.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class SkinsScriptableObject;

class SkinChanger : public engine::Behaviour {
public:
    ~SkinChanger() override;

    void OnSkinChanged(int skinNumber);

    // The saved selection when it is one of `skinCount` skins. Otherwise one error line, naming
    // `reader`, and skin 0 is saved as selected (which announces it) and returned. Before the save
    // store is loaded: 0, silently.
    static int SavedSkin(int skinCount, const std::string& reader);

    engine::SkinnedMeshRenderer* Skin() const;
    const std::shared_ptr<SkinsScriptableObject>& SkinsMaterial() const { return _skinsMaterial; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    int SkinCount() const;

    engine::Ref<engine::SkinnedMeshRenderer> _skin;
    std::shared_ptr<SkinsScriptableObject> _skinsMaterial;
    bool _subscribed = false;
};

}  // namespace game
