/*
 * Searches a running game for lobby objects and skins on behalf of the tests, without changing any
 * game state. Button lookups go through the LevelButtonsSpawner and the list it fills, so they
 * find nothing until that list is built. The worn skin is reached from the game's factory instead.
 * Buttons and children come back as plain pointers that own nothing.
 */
#include "LobbyLookups.h"

#include "Hero/Hero.h"
#include "Hero/SkinChanger.h"
#include "Hero/SkinsScriptableObject.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "UI/LevelButtonsSpawner.h"
#include "UI/LobbyButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/support/GameHarness.h"

namespace peakrun::testing {

bool LevelListIsBuilt(const GameHarness& game) {
    const auto* spawner = game.FindComponent<game::LevelButtonsSpawner>();
    return spawner != nullptr && !spawner->LobbyButtons().empty();
}

game::LobbyButton* LevelButton(const GameHarness& game, int levelNumber) {
    const auto* spawner = game.FindComponent<game::LevelButtonsSpawner>();
    if (spawner == nullptr) {
        return nullptr;
    }
    for (const auto& button : spawner->LobbyButtons()) {
        // A listed entry may hold null, so it is tested before its level number is read.
        if (button.Get() != nullptr && button.Get()->LevelNumber() == levelNumber) {
            return button.Get();
        }
    }
    return nullptr;
}

// Looks one level deep only, and the first child with the name wins.
engine::GameObject* ChildNamed(const engine::GameObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.GetTransform().Children()) {
        if (child->GetGameObject().Name() == name) {
            return &child->GetGameObject();
        }
    }
    return nullptr;
}

std::shared_ptr<engine::Material> CatalogueSkin(int number) {
    auto skins = engine::Resources::Load<game::SkinsScriptableObject>("Skins");
    return skins != nullptr ? skins->SkinMaterials[static_cast<std::size_t>(number)] : nullptr;
}

std::shared_ptr<engine::Material> WornSkin(const GameHarness& game) {
    game::GameFactory* factory = game.Factory();
    game::Hero* hero = factory != nullptr ? factory->CurrentHero() : nullptr;
    game::SkinChanger* changer = hero != nullptr ? hero->GetComponent<game::SkinChanger>() : nullptr;
    // Both the changer and its skin part may be absent, and either gives null.
    return changer != nullptr && changer->Skin() != nullptr ? changer->Skin()->GetMaterial() : nullptr;
}

}  // namespace peakrun::testing
