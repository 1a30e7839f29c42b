#pragma once
// LaunchOptions: what the command line asked for.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

enum class DisplayMode { Window, Offscreen, Headless };

// --platform: the phone layout and controls, the desktop ones, or chosen from the pointers present.
enum class PlatformChoice { Auto, Phone, Desktop };

// `peakrun prefs export FILE` / `peakrun prefs import FILE`: the save as a JSON file.
enum class PrefsCommand { None, Export, Import };

struct LaunchOptions {
    DisplayMode Display = DisplayMode::Window;
    std::string DataDir;        // empty: $XDG_DATA_HOME/peakrun
    std::string AssetsDir;      // empty: found beside the executable
    std::uint32_t Seed = 0x5EED;
    std::optional<std::uint64_t> Frames;
    std::optional<double> Seconds;
    float FrameTime = 1.0f / 60.0f;
    std::string StateOut;
    std::string Screenshot;     // PNG of the last frame (window and offscreen modes)
    int Width = 1280;
    int Height = 720;
    PrefsCommand Prefs = PrefsCommand::None;
    std::string PrefsFile;
    std::string InputFile;      // play this recorded input instead of the devices
    std::string RecordFile;     // write the input of this run here
    bool InMemoryPrefs = false;
    // Level number to enter right after start-up instead of the saved choice (0 is the lobby).
    std::optional<int> Level;
    PlatformChoice Platform = PlatformChoice::Auto;  // --platform
    bool PlatformGiven = false; // --platform was on the command line (else a replay takes its recording's)
    std::string Language;       // --lang; empty: the system locale's
    // --ads none|simulated; unset: simulated in a window, none in headless and offscreen runs.
    std::optional<std::string> Ads;
    std::string AdsScript;      // outcomes of the simulated adverts, one per line
    bool NavDebug = false;      // --nav-debug: draw the navigation mesh and its links (F3 toggles)
    std::string Store = "none"; // --store: the in-app store backend, none or simulated
    std::string StoreScript;    // --store-script: the simulated store's script (JSON)
};

}  // namespace app
