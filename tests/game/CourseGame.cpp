/*
 * Sets up a test build on disk and a game harness that runs on it, then offers the steps a course
 * test needs: store a save, start, play on, move the hero, read the saved state. A save has to be
 * stored before the start. Hero and mover are fetched from the game's factory at each call, so
 * they follow a level change.
 */
#include "CourseGame.h"

#include "Data/DataExtensions.h"
#include "Data/Vector3Data.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Logic/SaveLoadSystem.h"
#include "Services/SaveLoad/SaveLoadService.h"
#include "Web/PlayerData.h"
#include "engine/physics/CharacterController.h"

namespace peakrun::testing {

CourseGame::CourseGame(const std::vector<CourseTestLevel>& levels, int startLevel, float frameTime)
    : CourseGame(levels, startLevel, std::vector<float>{frameTime}) {}

CourseGame::CourseGame(const std::vector<CourseTestLevel>& levels, int startLevel,
                       const std::vector<float>& frameTimes)
    : _build(levels) {
    GameHarnessOptions options;
    options.AssetsRoot = _build.Root();
    options.StartLevel = startLevel;
    if (frameTimes.size() == 1) {
        options.FrameTime = frameTimes.front();
    } else {
        options.FrameTimes = frameTimes;
    }
    // The harness reads its assets from the root of `_build`. That member is declared first and
    // therefore destroyed last, so it outlives the game.
    _game = std::make_unique<GameHarness>(options);
}

void CourseGame::StoreSave(const std::optional<game::PlayerProgress>& progress,
                           const std::vector<std::pair<std::string, int>>& ints) {
    game::PlayerData store;
    if (progress) {
        // The progress is JSON text kept as a string value inside the store, which is itself
        // turned into JSON below.
        store.StringDictionary.Set(game::SaveLoadService::ProgressKey,
                                   game::DataExtensions::ToJson(*progress));
    }
    for (const auto& [key, value] : ints) {
        store.IntDictionary.Set(key, value);
    }
    _game->StoreSaveStoreText(game::DataExtensions::ToJson(store));
}

::testing::AssertionResult CourseGame::Start() {
    if (!_game->Boot()) {
        return ::testing::AssertionFailure() << "the game did not boot";
    }
    return RunUntilPlaying();
}

::testing::AssertionResult CourseGame::RunUntilPlaying() {
    if (!_game->RunUntilPlaying()) {
        return ::testing::AssertionFailure() << "stuck in " << _game->ActiveStateName() << LogTail();
    }
    // Build indices from 2 up are levels. Start-up and lobby are below that and pass without a
    // hero from the factory.
    if (_game->ActiveBuildIndex() >= 2 && Mover() == nullptr) {
        return ::testing::AssertionFailure() << "the level has no hero with a HeroMove" << LogTail();
    }
    return ::testing::AssertionSuccess();
}

std::string CourseGame::LogTail() const {
    std::string text = "; the log ends:";
    const auto& lines = _game->Log().Lines();
    // The size is compared before subtracting because it is unsigned: 20 lines start at 8, while 5
    // lines start at 0 and do not wrap around.
    for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) {
        text += "\n  " + std::string(lines[i].IsError ? "error: " : "") + lines[i].Text;
    }
    return text;
}

game::Hero* CourseGame::Hero() const {
    game::GameFactory* factory = _game->Factory();
    return factory == nullptr ? nullptr : factory->CurrentHero();
}

game::HeroMove* CourseGame::Mover() const {
    game::Hero* hero = Hero();
    return hero == nullptr ? nullptr : hero->GetComponent<game::HeroMove>();
}

// Needs a hero with a mover, so call it only once a level is running.
void CourseGame::Warp(engine::Vector3 at) {
    Mover()->Warp(game::Vector3Data(at.x, at.y, at.z), game::Vector3Data());
}

bool CourseGame::RunUntilGrounded(std::uint64_t maxFrames) {
    // The mover is looked up again for each check, not captured once.
    return _game->RunUntil([this] { return Mover()->Controller()->IsGrounded(); }, maxFrames);
}

int CourseGame::DeathCount() const {
    return game::SaveLoadSystem::DeathCount();
}

int CourseGame::SavePointIndex() const {
    // The -1 is the fallback for a missing entry, which keeps it apart from the start save point's
    // 0.
    return game::SaveLoadSystem::CurrentSavePointIndex(-1);
}

}  // namespace peakrun::testing
