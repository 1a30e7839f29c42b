/*
 * Runs the game for a test in a fixed order: the constructor opens preferences and clears static
 * state, Boot starts the engine and its systems, and the stepping methods pass frames to the
 * headless runner. Tests wait by polling conditions between frames, with a frame limit. The lookup
 * methods search the live scenes and services on each call instead of caching, so they follow
 * scene changes and can come back empty early on. Touches are queued as input events and take
 * effect as frames run.
 */
#include "game/support/GameHarness.h"

#include <gtest/gtest.h>

#include "Audio/Core/AppFocusHandle.h"
#include "Audio/Providers/WebAudio.h"
#include "Data/DataExtensions.h"
#include "Data/PlayerProgress.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/Game.h"
#include "Infrastructure/GameBootstrapper.h"
#include "Infrastructure/GameLaunch.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Logic/CutsceneManager.h"
#include "Logic/GameInformation.h"
#include "Logic/LoadingCurtain.h"
#include "Logic/SaveLoadSystem.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "Services/SaveLoad/SaveLoadService.h"
#include "Web/PlayerData.h"
#include "Web/PlayerProgressLoader.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace peakrun::testing {

std::string GameTestAssets(const std::string& name) {
    return std::string(PEAKRUN_SOURCE_DIR) + "/tests/game/assets/" + name;
}

// Options not named here keep their defaults, such as the seed and the mobile platform.
GameHarnessOptions LevelWithAds(int startLevel, engine::AdsBackend ads, float loadSeconds, float showSeconds) {
    GameHarnessOptions options;
    options.StartLevel = startLevel;
    options.Ads.Backend = ads;
    options.Ads.LoadSeconds = loadSeconds;
    options.Ads.ShowSeconds = showSeconds;
    return options;
}

// ADD_FAILURE records the failure without stopping the test, so the caller must check for null
// before using the harness. On a failed start the unique pointer destroys the harness, which also
// shuts down an engine that did boot.
std::unique_ptr<GameHarness> GameHarness::StartPlaying(GameHarnessOptions options) {
    auto game = std::make_unique<GameHarness>(std::move(options));
    if (!game->Boot()) {
        ADD_FAILURE() << "the game did not boot";
        return nullptr;
    }
    if (!game->RunUntilInControl()) {
        ADD_FAILURE() << "the game did not reach play";
        return nullptr;
    }
    return game;
}

// The parameter is moved from first, so the log and runner read _options instead. This relies on
// _options being declared before them in the class.
GameHarness::GameHarness(GameHarnessOptions options)
    : _options(std::move(options)), _log(_options.EchoLog), _runner(_options.FrameTime) {
    _runner.SetFrameTimes(_options.FrameTimes);
    if (_options.UseRecordedFrameTimes) {
        _runner.SetFrameTimeSource([](std::uint64_t frame) { return engine::InputSystem::PlaybackFrameTime(frame); });
    }
    if (_options.DataDir.empty()) {
        engine::PlayerPrefs::OpenInMemory();
    } else {
        engine::PlayerPrefs::Open(_options.DataDir);
    }
    // The destructor leaves these static holders as they are, so each new harness clears them
    // here, before launch options are set.
    game::SaveLoadSystem::ResetForTests();
    game::GameInformation::Reset();
    game::AppFocusHandle::Reset();
    game::WebAudio::Reset();
    game::GameLaunch::Configure(game::GameLaunch::Options{_options.StartLevel, _options.IsMobile});
}

GameHarness::~GameHarness() {
    // The engine stops while the preferences are still open; closing them first would leave the
    // game without its store during shutdown.
    Shutdown();
    engine::PlayerPrefs::Close();
}

bool GameHarness::Boot() {
    engine::RuntimeOptions runtime;
    runtime.AssetsRoot =
        _options.AssetsRoot.empty() ? std::string(PEAKRUN_SOURCE_DIR) + "/assets" : _options.AssetsRoot;
    runtime.Seed = _options.Seed;
    // Adverts are configured before the engine boots but installed after it, alongside the other
    // systems, and only when the boot succeeded.
    engine::AdsSdk::Configure(_options.Ads);
    _booted = engine::Runtime::Boot(runtime);
    if (_booted) {
        engine::InputSystem::Reset();
        // The runtime is given the address of a member, so it must be shut down before the harness
        // members go; the destructor sees to that.
        engine::Runtime::AddSystem(&_input);
        engine::PhysicsSystem::Install();
        engine::UiSystem::Install();
        engine::AdsSdk::Install();
    }
    return _booted;
}

void GameHarness::Shutdown() {
    // Makes a repeated call harmless, as when a test shuts down early and the destructor follows,
    // and covers a harness that was never booted.
    if (!_booted) {
        return;
    }
    engine::Runtime::Shutdown();
    _booted = false;
}

// The save is JSON within JSON: the progress becomes a string value in the store's dictionary, and
// the store is then serialised as a whole.
void GameHarness::StoreProgress(const game::PlayerProgress& progress) {
    game::PlayerData store;
    store.StringDictionary.Set(game::SaveLoadService::ProgressKey, game::DataExtensions::ToJson(progress));
    StoreSaveStoreText(game::DataExtensions::ToJson(store));
}

// The text is written unchecked, so a test can also store a damaged or hand-written save.
void GameHarness::StoreSaveStoreText(const std::string& json) {
    engine::PlayerPrefs::SetString(game::PlayerProgressLoader::PlayerProgressLoaderKey, json);
}

void GameHarness::RunFrames(std::uint64_t frames) {
    _runner.RunFrames(frames);
}

void GameHarness::RunSeconds(double seconds) {
    _runner.RunSeconds(seconds);
}

bool GameHarness::RunUntil(const std::function<bool()>& done, std::uint64_t maxFrames) {
    return _runner.RunUntil(done, maxFrames);
}

bool GameHarness::RunUntilPlaying(std::uint64_t maxFrames) {
    return RunUntil(
        [this] {
            if (ActiveStateName() != "GameLoopState") {
                return false;
            }
            // Each border must be at exactly 0: scales {0, 0} pass, {0, 0.2} do not. With no
            // curtain or no live borders the list is empty and counts as open.
            for (float y : CurtainScalesY()) {
                if (y != 0.0f) {
                    return false;
                }
            }
            return true;
        },
        maxFrames);
}

bool GameHarness::RunUntilInControl(std::uint64_t maxFrames) {
    const std::uint64_t start = FramesRun();
    // The three waits share one frame budget. Starting at frame 100 with a limit of 1800, 1550
    // remain at frame 350. Once it is used up the result is 0, since the unsigned subtraction
    // would otherwise wrap to a huge number.
    const auto left = [&] { return maxFrames > FramesRun() - start ? maxFrames - (FramesRun() - start) : 0; };
    // The last wait is needed because the curtain may be closed again when the cutscene ends. A
    // wait that runs out of frames skips those after it.
    return RunUntilPlaying(left()) && RunUntil([this] { return !IsCutsceneShowing(); }, left()) &&
           RunUntilPlaying(left());
}

bool GameHarness::IsCutsceneShowing() const {
    const game::CutsceneManager* manager = FindComponent<game::CutsceneManager>();
    return manager != nullptr && manager->IsShowing();
}

int GameHarness::ActiveBuildIndex() const {
    return engine::SceneManager::ActiveScene().BuildIndex();
}

std::string GameHarness::ActiveStateName() const {
    game::GameStateMachine* machine = StateMachine();
    return machine == nullptr ? std::string() : machine->ActiveStateName();
}

std::vector<engine::GameObject*> GameHarness::FindAll(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (engine::GameObject* object : scene->AllGameObjects()) {
            // Objects already marked for destruction can still be listed in their scene, so they
            // are passed over. Inactive ones are kept.
            if (object->Name() == name && !object->IsDestroying()) {
                found.push_back(object);
            }
        }
    }
    return found;
}

engine::GameObject* GameHarness::Find(const std::string& name) const {
    std::vector<engine::GameObject*> found = FindAll(name);
    return found.empty() ? nullptr : found.front();
}

bool GameHarness::IsInKeptScene(const engine::GameObject& object) const {
    return object.GetScene() == &engine::SceneManager::KeptScene();
}

game::GameBootstrapper* GameHarness::Bootstrapper() const {
    return FindComponent<game::GameBootstrapper>();
}

// Null until the bootstrapper has built the game. The game owns the machine, so the pointer must
// not be kept past Shutdown.
game::GameStateMachine* GameHarness::StateMachine() const {
    game::GameBootstrapper* bootstrapper = Bootstrapper();
    if (bootstrapper == nullptr || bootstrapper->GetGame() == nullptr) {
        return nullptr;
    }
    return bootstrapper->GetGame()->StateMachine.get();
}

game::GameFactory* GameHarness::Factory() const {
    // The container hands out the interface; the cast yields null if the registered factory is of
    // another type.
    return dynamic_cast<game::GameFactory*>(game::AllServices::Container().Single<game::IGameFactory>());
}

game::IPersistantProgressService* GameHarness::ProgressService() const {
    return game::AllServices::Container().Single<game::IPersistantProgressService>();
}

game::LoadingCurtain* GameHarness::Curtain() const {
    return FindComponent<game::LoadingCurtain>();
}

std::vector<float> GameHarness::CurtainScalesY() const {
    std::vector<float> scales;
    if (game::LoadingCurtain* curtain = Curtain()) {
        for (const engine::Ref<engine::Transform>& border : curtain->CurtainBorders()) {
            // Destroyed borders are skipped, so the list can be shorter than the curtain's own.
            if (engine::Transform* live = border.Get()) {
                scales.push_back(live->LocalScale().y);
            }
        }
    }
    return scales;
}

// Reads the store in memory, so it can differ from what PrefsString finds in the preferences until
// the game saves.
std::optional<int> GameHarness::SaveInt(const std::string& key) const {
    game::PlayerData* data = game::SaveLoadSystem::Data();
    if (data == nullptr) {
        return std::nullopt;
    }
    const int* value = data->IntDictionary.Find(key);
    return value == nullptr ? std::nullopt : std::optional<int>(*value);
}

std::optional<std::string> GameHarness::SaveString(const std::string& key) const {
    game::PlayerData* data = game::SaveLoadSystem::Data();
    if (data == nullptr) {
        return std::nullopt;
    }
    const std::string* value = data->StringDictionary.Find(key);
    return value == nullptr ? std::nullopt : std::optional<std::string>(*value);
}

std::string GameHarness::PrefsString(const std::string& key) const {
    return engine::PlayerPrefs::GetString(key);
}

std::optional<engine::Vector2> GameHarness::UiCenter(const std::string& name) const {
    engine::GameObject* object = Find(name);
    // An object that is active itself but sits under an inactive parent also counts as not shown.
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return std::nullopt;
    }
    const auto* rect = object->GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return std::nullopt;
    }
    return rect->ScreenRect().Center();
}

bool GameHarness::TapUi(const std::string& name) {
    const std::optional<engine::Vector2> at = UiCenter(name);
    if (!at) {
        return false;
    }
    // Finger 9 differs from DragTouch's default 7. Down and up are separated by a frame so they
    // arrive as two steps, and the whole tap takes three frames. The release uses the position
    // measured at the start, even if the object has moved since.
    engine::InputSystem::Queue(engine::InputEvent::Touch(9, "down", *at));
    RunFrames(1);
    engine::InputSystem::Queue(engine::InputEvent::Touch(9, "up", *at));
    RunFrames(2);
    return true;
}

// From (100, 100) with step (10, 0) and 3 frames, the moves land at x 110, 120 and 130 and the
// finger lifts at 130, after 5 frames in all. With 0 frames it is a plain tap.
void GameHarness::DragTouch(engine::Vector2 from, engine::Vector2 step, int frames, std::int64_t finger) {
    engine::Vector2 at = from;
    engine::InputSystem::Queue(engine::InputEvent::Touch(finger, "down", at));
    RunFrames(1);
    for (int i = 0; i < frames; ++i) {
        at = at + step;
        engine::InputSystem::Queue(engine::InputEvent::Touch(finger, "move", at));
        RunFrames(1);
    }
    engine::InputSystem::Queue(engine::InputEvent::Touch(finger, "up", at));
    RunFrames(1);
}

}  // namespace peakrun::testing
