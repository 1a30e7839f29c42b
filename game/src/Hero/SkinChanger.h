#pragma once
// SkinChanger: dresses the hero in the selected skin. From its creation to its destruction it follows
// SaveLoadSystem::SkinChanged; on each announcement it gives _skin the material of that skin number
// from the catalogue. It applies nothing by itself at creation: the skin shop announces the saved
// selection when its panels initialise.
//
// A skin number outside the catalogue is logged and leaves the current material on.

#include <memory>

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

    engine::SkinnedMeshRenderer* Skin() const;
    const std::shared_ptr<SkinsScriptableObject>& SkinsMaterial() const { return _skinsMaterial; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    engine::Ref<engine::SkinnedMeshRenderer> _skin;
    std::shared_ptr<SkinsScriptableObject> _skinsMaterial;
    bool _subscribed = false;
};

}  // namespace game
