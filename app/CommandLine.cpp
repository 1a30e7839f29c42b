#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace app {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/peakrun";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/peakrun";
    }
    return "peakrun-data";
}

ParseOutcome ParseCommandLine(int argc, char** argv) {
    ParseOutcome outcome;
    LaunchOptions& o = outcome.Options;
    CLI::App cli{"Peak Run: a 3D obstacle-course game.", "peakrun"};

    bool headless = false;
    bool offscreen = false;
    cli.add_flag("--headless", headless, "Run without a window or sound device, at a fixed frame time");
    cli.add_flag("--offscreen", offscreen, "Render without a display (for screenshots)");
    cli.add_option("--data-dir", o.DataDir, "Folder for the save and the log (default $XDG_DATA_HOME/peakrun)");
    cli.add_option("--assets", o.AssetsDir, "Content folder (default: the assets beside the game)");
    cli.add_option("--seed", o.Seed, "Seed of the game's random numbers");
    auto* frames = cli.add_option("--frames", "Stop after this many frames");
    auto* seconds = cli.add_option("--seconds", "Stop after this many seconds of play")->check(CLI::NonNegativeNumber);
    frames->excludes(seconds);
    cli.add_option("--frame-time", o.FrameTime, "Seconds per frame in headless runs (default 1/60)")
        ->check(CLI::Range(0.0001f, 1.0f));
    cli.add_option("--screenshot", o.Screenshot, "Save the last frame as a PNG (window and offscreen modes)");
    cli.add_option("--size", "Window size in pixels, WIDTHxHEIGHT (default 1280x720)")
        ->each([&o](const std::string& text) {
            if (std::sscanf(text.c_str(), "%dx%d", &o.Width, &o.Height) != 2 || o.Width < 64 || o.Height < 64) {
                throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, at least 64x64");
            }
        });
    std::string platform = "phone";
    cli.add_option("--platform", platform,
                   "phone (default: look from the touch field, as on a phone) or desktop (the mouse and the "
                   "right stick turn the camera)")
        ->check(CLI::IsMember({"phone", "desktop"}));
    cli.add_option("--state-out", o.StateOut, "Write the game's state as JSON to this file when the run ends");
    cli.add_option("--input", o.InputFile, "Play a recorded input file instead of the devices (headless without a limit: to its end)")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", o.RecordFile, "Record this run's input to a file (replay it with --input)");
    cli.add_option("--store", o.Store,
                   "In-app store: none (default, as on the phone: purchases are never reported complete) or "
                   "simulated (purchases complete as --store-script says, and are kept in the data folder)")
        ->check(CLI::IsMember({"none", "simulated"}));
    cli.add_option("--store-script", o.StoreScript,
                   "Script of the simulated store: JSON with \"listed\" (held purchases), \"outcomes\" "
                   "(\"ok\"/\"cancel\" per purchase) and \"delaySeconds\"")
        ->check(CLI::ExistingFile);
    cli.add_flag("--in-memory-prefs", o.InMemoryPrefs, "Keep the save in memory only (nothing is written)");
    auto* level = cli.add_option("--level",
                                 "Enter level N right after start-up instead of the saved choice "
                                 "(0: the lobby)")
                      ->type_name("N")
                      ->check(CLI::NonNegativeNumber);
    auto* ads = cli.add_option("--ads",
                               "Advertising network: none (nothing ever loads) or simulated (house adverts; "
                               "default in a window, none otherwise)")
                    ->check(CLI::IsMember({"none", "simulated"}));
    cli.add_option("--ads-script", o.AdsScript,
                   "Outcomes of the simulated adverts, one per line: [interstitial|rewarded] "
                   "finish|close [SECONDS]|fail-show|fail-load|expire (implies --ads simulated)")
        ->check(CLI::ExistingFile);

    CLI::App* prefs = cli.add_subcommand("prefs", "Back up or restore the save (every key of the preferences store)");
    prefs->require_subcommand(1);
    prefs->fallthrough();
    CLI::App* exportPrefs = prefs->add_subcommand("export", "Write the whole save to FILE as JSON");
    exportPrefs->fallthrough();
    exportPrefs->add_option("FILE", o.PrefsFile, "File to write")->required();
    CLI::App* importPrefs = prefs->add_subcommand("import", "Replace the whole save with the one in FILE");
    importPrefs->fallthrough();
    importPrefs->add_option("FILE", o.PrefsFile, "File to read")->required()->check(CLI::ExistingFile);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        outcome.ShouldExit = true;
        outcome.ExitCode = cli.exit(e);
        return outcome;
    }
    if (headless && offscreen) {
        std::cerr << "peakrun: --headless and --offscreen exclude each other\n";
        outcome.ShouldExit = true;
        outcome.ExitCode = 2;
        return outcome;
    }
    o.Desktop = platform == "desktop";
    if (!o.StoreScript.empty() && o.Store != "simulated") {
        std::cerr << "peakrun: --store-script needs --store simulated\n";
        outcome.ShouldExit = true;
        outcome.ExitCode = 2;
        return outcome;
    }
    if (exportPrefs->parsed()) {
        o.Prefs = PrefsCommand::Export;
    } else if (importPrefs->parsed()) {
        o.Prefs = PrefsCommand::Import;
    }
    o.Display = headless ? DisplayMode::Headless : offscreen ? DisplayMode::Offscreen : DisplayMode::Window;
    if (*frames) {
        o.Frames = frames->as<std::uint64_t>();
    }
    if (*seconds) {
        o.Seconds = seconds->as<double>();
    }
    if (*level) {
        o.Level = level->as<int>();
    }
    if (*ads) {
        o.Ads = ads->as<std::string>();
    }
    if (o.DataDir.empty()) {
        o.DataDir = DefaultDataDir();
    }
    return outcome;
}

}  // namespace app
