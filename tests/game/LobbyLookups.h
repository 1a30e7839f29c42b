#pragma once
// Lookups the lobby's scenario tests share: the level list's buttons, the named parts of a button,
// and the skin a hero wears.

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {
class LobbyButton;
}

namespace peakrun::testing {

class GameHarness;

// True once the lobby's level list has made its buttons.
bool LevelListIsBuilt(const GameHarness& game);
// The listed button of level `levelNumber`, or null.
game::LobbyButton* LevelButton(const GameHarness& game, int levelNumber);
// The direct child of `parent` named `name` (a lock on a level button, ...), or null.
engine::GameObject* ChildNamed(const engine::GameObject& parent, const std::string& name);

// Entry `number` of the skin catalogue, or null.
std::shared_ptr<engine::Material> CatalogueSkin(int number);
// What the hero made by the game's factory wears now; null without a hero.
std::shared_ptr<engine::Material> WornSkin(const GameHarness& game);

}  // namespace peakrun::testing
