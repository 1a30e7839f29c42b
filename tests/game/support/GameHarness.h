#pragma once
// GameHarness: boots the real game headless for scenario tests. One harness per test; each test runs
// in its own process.
//
// The constructor opens a fresh preferences store (in memory, or in the given data directory) and
// clears the game's static holders, so a test can prepare a save (StoreProgress, StoreSaveStoreText)
// before Boot(). Boot() starts the engine on the assets folder (the repository's, or a test folder
// with its own BuildSettings.json), with the seed and the fixed frame time of the options, and loads
// scene 0 as the game does; nothing of the game flow runs until frames are stepped. The log is captured
// from construction on (echo off unless asked).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdsSdk.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputEngineSystem.h"

namespace game {
class GameBootstrapper;
class GameFactory;
class GameStateMachine;
class IPersistantProgressService;
class LoadingCurtain;
class PlayerProgress;
}  // namespace game

namespace peakrun::testing {

struct GameHarnessOptions {
    std::string AssetsRoot;  // empty: the repository's assets/
    std::string DataDir;     // empty: an in-memory preferences store
    std::uint32_t Seed = 0x5EED;
    float FrameTime = 1.0f / 60.0f;
    std::vector<float> FrameTimes;  // when given, frames cycle through these times instead
    bool UseRecordedFrameTimes = false;  // a playing recording's frame times win, as in `peakrun --input`
    std::optional<int> StartLevel;  // as --level N
    bool IsMobile = true;           // false: as --platform desktop
    bool EchoLog = false;
    // The advertising network: none by default, so scenarios play without adverts unless they ask.
    engine::AdsSdk::Options Ads;
};

// A test assets folder below tests/game/assets/.
std::string GameTestAssets(const std::string& name);

// Options for a game on `startLevel` (0: the lobby) with the simulated advertising network, adverts
// loading in `loadSeconds` and playing for `showSeconds` (AdsBackend::None: no adverts at all).
GameHarnessOptions LevelWithAds(int startLevel, engine::AdsBackend ads, float loadSeconds = 0.5f,
                                float showSeconds = 2.0f);

class GameHarness {
public:
    explicit GameHarness(GameHarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // False when the engine could not start (logged).
    bool Boot();
    void Shutdown();

    // --- Preparing a save (before Boot) ---
    // Writes a save store holding `progress` under the loader's preferences key, as the game writes it.
    void StoreProgress(const game::PlayerProgress& progress);
    void StoreSaveStoreText(const std::string& json);

    // --- Stepping ---
    void RunFrames(std::uint64_t frames);
    void RunSeconds(double seconds);
    // Frames until `done()` holds (checked after each frame) or `maxFrames` ran; true when it held.
    bool RunUntil(const std::function<bool()>& done, std::uint64_t maxFrames = 600);
    // Frames until the machine is in the game-loop state and the curtain is fully open.
    bool RunUntilPlaying(std::uint64_t maxFrames = 600);
    // RunUntilPlaying, then, when a cutscene holds the controls (a level's opening fly-over), frames
    // until it has ended and the curtain is open again: the player is in control from here on.
    bool RunUntilInControl(std::uint64_t maxFrames = 1800);
    // Whether a cutscene of the active level is being shown.
    bool IsCutsceneShowing() const;
    std::uint64_t FramesRun() const { return _runner.FramesRun(); }
    float FrameTime() const { return _runner.FrameTime(); }

    // --- Looking ---
    int ActiveBuildIndex() const;
    // "" before the game is built.
    std::string ActiveStateName() const;
    // The first object of that name in the active scene, then the kept one (inactive ones too).
    engine::GameObject* Find(const std::string& name) const;
    std::vector<engine::GameObject*> FindAll(const std::string& name) const;
    template <class T>
    T* FindComponent() const {
        return engine::Object::FindObjectOfType<T>(true);
    }
    bool IsInKeptScene(const engine::GameObject& object) const;

    // Boots and runs until the player is in control of the first scene (RunUntilInControl); null (the
    // failure reported) otherwise.
    static std::unique_ptr<GameHarness> StartPlaying(GameHarnessOptions options);

    game::GameBootstrapper* Bootstrapper() const;
    // Null before the save store has loaded (frame 7).
    game::GameStateMachine* StateMachine() const;
    game::GameFactory* Factory() const;
    game::IPersistantProgressService* ProgressService() const;
    game::LoadingCurtain* Curtain() const;
    // The vertical scale of every curtain border, in order.
    std::vector<float> CurtainScalesY() const;

    // --- The UI (screen pixels, origin bottom-left; the headless screen is 1920x1080) ---
    // The centre of the named object's UI rectangle as laid out now, or nullopt when it has none or is
    // not active.
    std::optional<engine::Vector2> UiCenter(const std::string& name) const;
    // Taps the named UI object with a finger through the input stream (down, a frame, up, a frame);
    // false when it is not on screen.
    bool TapUi(const std::string& name);
    // A finger lands at `from`, moves by `step` on each of `frames` frames, then lifts.
    void DragTouch(engine::Vector2 from, engine::Vector2 step, int frames, std::int64_t finger = 7);

    // --- Save keys (the game's save store; nullopt when the key holds nothing or no store is loaded) ---
    std::optional<int> SaveInt(const std::string& key) const;
    std::optional<std::string> SaveString(const std::string& key) const;
    // The raw text the preferences store holds under `key`.
    std::string PrefsString(const std::string& key) const;

    // --- Log ---
    const engine::LogCapture& Log() const { return _log; }
    bool LogContains(const std::string& fragment) const { return _log.Contains(fragment); }
    bool LogContainsError(const std::string& fragment) const { return _log.ContainsError(fragment); }

private:
    GameHarnessOptions _options;
    engine::LogCapture _log;
    engine::HeadlessRunner _runner;
    engine::InputEngineSystem _input;
    bool _booted = false;
};

}  // namespace peakrun::testing
