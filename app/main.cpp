// peakrun: starts the game in the mode the command line asks for.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "CommandLine.h"
#include "WindowedRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ads/AdsSdk.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateReport.h"
#include "engine/input/InputEngineSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMeshDebugOverlay.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/InAppStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"
#include "Infrastructure/GameLaunch.h"
#include "Web/PrefsTransfer.h"

namespace {

constexpr double kSettleSecondsAfterRecording = 2.0;

// Without a frame or time limit a headless run plays until killed, or to the end of the recorded
// input it plays.
int RunHeadless(const app::LaunchOptions& options) {
    engine::HeadlessRunner runner(options.FrameTime);
    if (engine::InputSystem::IsPlaying()) {
        // A recording steps the frames it was made with (a windowed run's are all different).
        runner.SetFrameTimeSource([](std::uint64_t frame) { return engine::InputSystem::PlaybackFrameTime(frame); });
    }
    if (options.Frames) {
        runner.RunFrames(*options.Frames);
    } else if (options.Seconds) {
        runner.RunSeconds(*options.Seconds);
    } else if (engine::InputSystem::IsPlaying()) {
        // A recording without a limit plays to its end, then two more seconds, so that what its
        // last input started (a finish, a level load behind the curtain) completes.
        while (!engine::InputSystem::IsPlaybackFinished()) {
            runner.RunFrames(1);
        }
        runner.RunSeconds(kSettleSecondsAfterRecording);
    } else {
        while (true) {
            runner.RunFrames(1);
        }
    }
    return 0;
}

// `peakrun prefs export|import FILE`. Refuses to work on a stand-in in-memory store: an export would
// be empty and an import would vanish.
int RunPrefsCommand(const app::LaunchOptions& options) {
    engine::PlayerPrefs::Open(options.DataDir);
    if (engine::PlayerPrefs::IsInMemory()) {
        std::fprintf(stderr, "peakrun: the save in %s cannot be opened (see above); nothing was done\n",
                     options.DataDir.c_str());
        return 1;
    }
    std::string error;
    const bool done = options.Prefs == app::PrefsCommand::Export ? game::ExportPrefs(options.PrefsFile, error)
                                                                  : game::ImportPrefs(options.PrefsFile, error);
    engine::PlayerPrefs::Close();
    if (!done) {
        return 1;  // the reason is logged with the file
    }
    std::fprintf(stderr, "peakrun: %s %s\n",
                 options.Prefs == app::PrefsCommand::Export ? "save written to" : "save replaced from",
                 options.PrefsFile.c_str());
    return 0;
}

// The advertising network of this run: --ads, else simulated house adverts in a window and none in
// headless and offscreen runs (so replays and screenshots stay free of adverts unless asked for).
void ConfigureAds(const app::LaunchOptions& options) {
    engine::AdsSdk::Options ads;
    const bool simulated = options.Ads ? *options.Ads == "simulated"
                                       : !options.AdsScript.empty() || options.Display == app::DisplayMode::Window;
    ads.Backend = simulated ? engine::AdsBackend::Simulated : engine::AdsBackend::None;
    if (!options.AdsScript.empty()) {
        std::ifstream file(options.AdsScript);
        std::stringstream text;
        text << file.rdbuf();
        if (!file) {
            engine::Debug::LogError("advert script " + options.AdsScript + " cannot be read; adverts play to their end");
        }
        ads.Script = engine::ParseAdsScript(text.str(), options.AdsScript);
        if (!simulated) {
            engine::Debug::Log("advert script " + options.AdsScript + " is not used: --ads none loads no adverts");
        }
    }
    engine::AdsSdk::Configure(ads);
}

}  // namespace

int main(int argc, char** argv) {
    app::ParseOutcome parsed = app::ParseCommandLine(argc, argv);
    if (parsed.ShouldExit) {
        return parsed.ExitCode;
    }
    const app::LaunchOptions& options = parsed.Options;

    if (options.Prefs != app::PrefsCommand::None) {
        return RunPrefsCommand(options);
    }
    // The simulated store keeps the purchases it completed beside the save, as a real store keeps them
    // on its server; an in-memory run keeps nothing.
    std::string storeError;
    std::unique_ptr<engine::InAppStore> store = engine::InAppStore::Create(
        options.Store, options.StoreScript,
        options.InMemoryPrefs ? std::string() : options.DataDir + "/store-simulated.json", storeError);
    if (!store) {
        std::fprintf(stderr, "peakrun: --store-script: %s\n", storeError.c_str());
        return 2;
    }
    std::unique_ptr<engine::Window> window;
    if (options.Display != app::DisplayMode::Headless) {
        std::string error;
        window = app::OpenWindow(options, error);
        if (!window) {
            std::fprintf(stderr, "peakrun: %s; run with --headless to play without a window\n", error.c_str());
            return 3;
        }
    }

    std::error_code ec;
    std::filesystem::create_directories(options.DataDir, ec);
    if (!ec) {
        engine::Debug::SetLogFile(options.DataDir + "/peakrun.log");
    } else {
        engine::Debug::LogError("cannot create the data directory " + options.DataDir + ": " + ec.message());
    }
    if (options.InMemoryPrefs) {
        engine::PlayerPrefs::OpenInMemory();
    } else {
        engine::PlayerPrefs::Open(options.DataDir);
    }

    if (!options.InputFile.empty() && !engine::InputSystem::StartPlayback(options.InputFile)) {
        return 2;  // the reason is logged with the file and line
    }
    // Auto plays as the desktop in a window with a mouse; headless and offscreen runs keep the phone.
    bool desktop = options.Platform == app::PlatformChoice::Desktop;
    if (options.Platform == app::PlatformChoice::Auto) {
        desktop = window != nullptr && !window->IsOffscreen() && !window->IsTouchscreenOnly();
    }
    if (const std::string recorded = engine::InputSystem::PlaybackPlatform();
        !options.PlatformGiven && (recorded == "desktop" || recorded == "phone")) {
        desktop = recorded == "desktop";  // the look input reads differently on each
    }
    if (!options.RecordFile.empty() &&
        !engine::InputSystem::StartRecording(options.RecordFile, desktop ? "desktop" : "phone")) {
        return 2;
    }

    game::GameLaunch::Configure(game::GameLaunch::Options{options.Level, !desktop});
    engine::Localization::SetLanguage(options.Language.empty() ? engine::Localization::SystemLanguage()
                                                               : options.Language);
    game::GameLaunch::AddStateSections();

    // A window plays through the sound card; a headless run (and a window without a device) keeps the
    // virtual output's clocks and record.
    engine::AudioSystem::Configure(window ? engine::AudioOutput::Device : engine::AudioOutput::Virtual);

    ConfigureAds(options);
    engine::RuntimeOptions runtime;
    runtime.AssetsRoot = options.AssetsDir.empty() ? engine::Assets::FindDefaultRoot(argv[0]) : options.AssetsDir;
    runtime.Seed = options.Seed;
    if (!engine::Runtime::Boot(runtime)) {
        engine::Debug::LogError("the game could not start: see the lines above");
        if (!options.StateOut.empty()) {
            engine::StateReport::WriteTo(options.StateOut);
        }
        engine::Runtime::Shutdown();
        engine::InputSystem::StopRecording();
        engine::PlayerPrefs::Close();
        return 1;
    }

    engine::InputEngineSystem input;
    engine::Runtime::AddSystem(&input);
    engine::PhysicsSystem::Install();
    engine::InAppStore::Use(std::move(store));
    engine::UiSystem::Install();
    engine::AudioSystem::Install();
    engine::AdsSdk::Install();
    engine::NavigationSystem::Install();
    engine::NavMeshDebugOverlay::SetVisible(options.NavDebug);

    int code = window ? app::RunWindowed(*window, options) : RunHeadless(options);

    // Quitting first, while every object is alive: the save persists what it still holds in memory.
    engine::Application::Quit();
    if (!options.StateOut.empty() && !engine::StateReport::WriteTo(options.StateOut)) {
        code = 1;
    }
    engine::Runtime::Shutdown();
    engine::InputSystem::StopRecording();
    engine::PlayerPrefs::Close();
    return code;
}
