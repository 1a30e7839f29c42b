/*
 * Turns argv into a ParseOutcome in three stages. ParseCommandLine first declares the options on a
 * CLI11 app, bound by reference to the LaunchOptions inside the outcome, so the defaults there
 * stand for whatever is not given. The parse then runs the checks of AddNumber and AddChoice,
 * which write each accepted value straight to its field. Last come the rules that span several
 * options and the fields derived from them, such as the display mode and the data folder. Failures
 * print a message and return early, so Options is complete only when ShouldExit is false.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <type_traits>

namespace app {
namespace {

// How every option that takes a value checks it. The check runs inside CLI11's parse, so a bad value
// ends the run with one line naming the option and what it expects, and exit code 105 (CLI11's
// validation error), before anything starts; a value that passes is stored ready to use, so nothing
// converts text after parsing. New options follow the same pattern: AddNumber for numbers within a
// range, AddChoice for one word of a fixed set.

// Whole numbers in plain decimal ("12", "-3"); floats in decimal or exponent form, finite only. Text
// around the number, a second number or a leading '+' is refused.
template <class T>
bool ReadNumber(const std::string& text, T& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if constexpr (std::is_floating_point_v<T>) {
        // The general format takes both "0.5" and "5e-1". It also takes "inf" and "nan", hence the
        // isfinite test: a NaN compares false with both bounds, so AddNumber's range test alone
        // would let it through.
        auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
        return error == std::errc{} && stop == end && std::isfinite(value);
    } else {
        // from_chars stops at the first character it cannot use, so "12.5" stops at the point and
        // fails the stop == end test. For an unsigned T a minus sign is refused rather than
        // wrapped to a huge number, and a number too large for T comes back as an error.
        auto [stop, error] = std::from_chars(begin, end, value);
        return error == std::errc{} && stop == end;
    }
}

template <class T>
std::string NumberText(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        char buffer[32];
        // Gives the shortest text that reads back as the same value, where std::to_string would
        // print six decimals. The largest --seconds value, for example, appears as "1e+06".
        auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
        return std::string(buffer, error == std::errc{} ? end : buffer);
    } else {
        return std::to_string(value);
    }
}

template <class T>
std::string Expectation(T min, T max) {
    // Built from the same bounds the check uses, so the message cannot drift from the rule:
    // --level 10000 gives "expected a whole number from 0 to 9999".
    const char* kind = std::is_floating_point_v<T> ? "a number" : "a whole number";
    return std::string("expected ") + kind + " from " + NumberText(min) + " to " + NumberText(max);
}

// `--name VALUE` stored in `target` when VALUE is a number of type T in [min, max].
template <class T, class Target>
CLI::Option* AddNumber(CLI::App& cli, const std::string& name, Target& target, T min, T max,
                       const std::string& description) {
    // No variable is bound here; the callback does the storing. It keeps a reference to the
    // target, which must therefore outlive the parse, and copies of the bounds. T is named at the
    // call, so the target may also be a std::optional<T>, which stays empty unless the option is
    // given.
    return cli.add_option(name, description)
        ->type_name(std::is_floating_point_v<T> ? "NUMBER" : "N")
        ->each([&target, min, max](const std::string& text) {
            // Read into a local first, so that a refused value leaves the target untouched.
            T value{};
            if (!ReadNumber(text, value) || value < min || value > max) {
                // The option's name is left out because CLI11 catches this error and puts the name
                // in front.
                throw CLI::ValidationError("'" + text + "': " + Expectation(min, max));
            }
            target = value;
        });
}

// An existing file, shown in the help by the option's own placeholder alone (not "FILE:FILE").
const CLI::Validator kExistingFile = CLI::ExistingFile.description("");

// `--name WORD` stored in `target` (a string, or an optional one) when WORD is one of `choices`.
template <class Target>
CLI::Option* AddChoice(CLI::App& cli, const std::string& name, Target& target,
                       const std::vector<std::string>& choices, const std::string& description) {
    return cli.add_option(name, description)
        ->type_name(CLI::detail::join(choices, "|"))
        ->each([&target, choices](const std::string& text) {
            // The match is exact and case-sensitive: "en" passes for --lang, "EN" does not.
            for (const std::string& choice : choices) {
                if (text == choice) {
                    target = text;
                    return;
                }
            }
            throw CLI::ValidationError("'" + text + "': expected one of " + CLI::detail::join(choices, ", "));
        });
}

}  // namespace

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the result would be "/peakrun",
    // at the root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/peakrun";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/peakrun";
    }
    return "peakrun-data";
}

ParseOutcome ParseCommandLine(int argc, const char* const* argv) {
    ParseOutcome outcome;
    LaunchOptions& o = outcome.Options;
    CLI::App cli{"Peak Run: a 3D obstacle-course game.", "peakrun"};

    bool headless = false;
    bool offscreen = false;
    cli.add_flag("--headless", headless, "Run without a window or sound device, at a fixed frame time");
    cli.add_flag("--offscreen", offscreen, "Render without a display (for screenshots)");
    cli.add_option("--data-dir", o.DataDir, "Folder for the save and the log (default $XDG_DATA_HOME/peakrun)")
        ->type_name("DIR");
    cli.add_option("--assets", o.AssetsDir, "Content folder (default: the assets beside the game)")->type_name("DIR");
    AddNumber<std::uint32_t>(cli, "--seed", o.Seed, 0, std::numeric_limits<std::uint32_t>::max(),
                             "Seed of the game's random numbers");
    auto* frames = AddNumber<std::uint64_t>(cli, "--frames", o.Frames, 0, kMaxFrames, "Stop after this many frames");
    auto* seconds = AddNumber<double>(cli, "--seconds", o.Seconds, 0.0, kMaxSeconds,
                                      "Stop after this many seconds of play");
    // Works in both directions. RunHeadless looks at Frames first and would silently ignore
    // Seconds if both were set.
    frames->excludes(seconds);
    AddNumber<float>(cli, "--frame-time", o.FrameTime, kMinFrameTime, kMaxFrameTime,
                     "Seconds per frame in headless runs (default 1/60)");
    cli.add_option("--screenshot", o.Screenshot, "Save the last frame as a PNG (window and offscreen modes)")
        ->type_name("FILE");
    cli.add_option("--size", "Window size in pixels (default 1280x720)")
        ->type_name("WIDTHxHEIGHT")
        ->each([&o](const std::string& text) {
            const std::size_t x = text.find('x');
            int width = 0;
            int height = 0;
            // The npos test has to come first: npos + 1 wraps to 0, so "1280" without an x would
            // be read whole twice and pass as 1280x1280. For "1280x720", x is 4 and the halves are
            // "1280" and "720"; "800x600x2" fails because its second half is "600x2".
            if (x == std::string::npos || !ReadNumber(text.substr(0, x), width) ||
                !ReadNumber(text.substr(x + 1), height) || width < kMinWindowSide || height < kMinWindowSide ||
                width > kMaxWindowSide || height > kMaxWindowSide) {
                throw CLI::ValidationError("'" + text + "': expected WIDTHxHEIGHT, from " +
                                                         std::to_string(kMinWindowSide) + "x" +
                                                         std::to_string(kMinWindowSide) + " to " +
                                                         std::to_string(kMaxWindowSide) + "x" +
                                                         std::to_string(kMaxWindowSide));
            }
            o.Width = width;
            o.Height = height;
        });
    std::string platform = "auto";
    // The option is kept so that an explicit "--platform auto" can be told from the default after
    // the parse.
    CLI::Option* platformOption =
        AddChoice(cli, "--platform", platform, {"phone", "desktop", "auto"},
                  "phone (on-screen controls, look from the touch field), desktop (mouse look with a locked "
                  "cursor, keyboard and gamepad) or auto (default: desktop unless the only pointer is a "
                  "touchscreen; headless and offscreen runs play as the phone)");
    AddChoice(cli, "--lang", o.Language, {"ru", "en", "tr"},
              "Language of the texts (default: the system's, else en)");
    cli.add_flag("--nav-debug", o.NavDebug, "Draw the navigation mesh and its links (F3 toggles it in the window)");
    cli.add_option("--state-out", o.StateOut, "Write the game's state as JSON to this file when the run ends")
        ->type_name("FILE");
    cli.add_option("--input", o.InputFile, "Play a recorded input file instead of the devices (headless without a limit: to its end)")
        ->check(kExistingFile)
        ->type_name("FILE");
    // Files the run writes are not checked for existence, since they may be new; those it reads
    // are.
    cli.add_option("--record", o.RecordFile, "Record this run's input to a file (replay it with --input)")
        ->type_name("FILE");
    AddChoice(cli, "--store", o.Store, {"none", "simulated"},
              "In-app store: none (default, as on the phone: purchases are never reported complete) or "
              "simulated (purchases complete as --store-script says, and are kept in the data folder)");
    cli.add_option("--store-script", o.StoreScript,
                   "Script of the simulated store: JSON with \"listed\" (held purchases), \"outcomes\" "
                   "(\"ok\"/\"cancel\" per purchase) and \"delaySeconds\"")
        ->check(kExistingFile)
        ->type_name("FILE");
    cli.add_flag("--in-memory-prefs", o.InMemoryPrefs, "Keep the save in memory only (nothing is written)");
    AddNumber<int>(cli, "--level", o.Level, 0, kMaxLevel,
                   "Enter level N right after start-up instead of the saved choice (0: the lobby)");
    // Stays unset without the option, which differs from "none": ConfigureAds then decides from
    // the advert script and the display mode.
    AddChoice(cli, "--ads", o.Ads, {"none", "simulated"},
              "Advertising network: none (nothing ever loads) or simulated (house adverts; "
              "default in a window, none otherwise)");
    cli.add_option("--ads-script", o.AdsScript,
                   "Outcomes of the simulated adverts, one per line: [interstitial|rewarded] "
                   "finish|close [SECONDS]|fail-show|fail-load|expire (implies --ads simulated)")
        ->check(kExistingFile)
        ->type_name("FILE");

    CLI::App* prefs = cli.add_subcommand("prefs", "Back up or restore the save (every key of the preferences store)");
    // Exactly one of export and import must follow, so the two can share PrefsFile.
    prefs->require_subcommand(1);
    // Lets options of the main command come after the subcommand, as in "prefs export save.json
    // --data-dir DIR". Each level needs it to pass an option on to its parent.
    prefs->fallthrough();
    CLI::App* exportPrefs = prefs->add_subcommand("export", "Write the whole save to FILE as JSON");
    exportPrefs->fallthrough();
    exportPrefs->add_option("FILE", o.PrefsFile, "File to write")->required()->type_name("");
    CLI::App* importPrefs = prefs->add_subcommand("import", "Replace the whole save with the one in FILE");
    importPrefs->fallthrough();
    importPrefs->add_option("FILE", o.PrefsFile, "File to read")->required()->check(kExistingFile)->type_name("");

    // --help also arrives as a ParseError; cli.exit prints the help or the message and returns the
    // matching code. The handler for CLI::Error, its base class, has to come second.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        outcome.ShouldExit = true;
        outcome.ExitCode = cli.exit(e);
        return outcome;
    } catch (const CLI::Error& e) {
        // Anything else CLI11 throws (a conversion of its own) is still a bad command line.
        std::cerr << "peakrun: " << e.what() << "\n";
        outcome.ShouldExit = true;
        outcome.ExitCode = 2;
        return outcome;
    }
    // Each value can be in range while the pair is not: 1000000 seconds at 1/60 is 60 million
    // frames and passes, but at 0.001 it is about a billion and is refused. The lower bound on
    // FrameTime keeps the divisor above zero.
    if (o.Seconds && *o.Seconds / o.FrameTime > static_cast<double>(kMaxFrames)) {
        std::cerr << "peakrun: --seconds " << *o.Seconds << " at --frame-time " << o.FrameTime << " is more than "
                  << kMaxFrames << " frames\n";
        outcome.ShouldExit = true;
        outcome.ExitCode = 2;
        return outcome;
    }
    // Without this test the choice of Display below would quietly take headless.
    if (headless && offscreen) {
        std::cerr << "peakrun: --headless and --offscreen exclude each other\n";
        outcome.ShouldExit = true;
        outcome.ExitCode = 2;
        return outcome;
    }
    // AddChoice has already refused other words, so the last branch can only be "auto".
    o.Platform = platform == "desktop" ? PlatformChoice::Desktop
                 : platform == "phone" ? PlatformChoice::Phone
                                       : PlatformChoice::Auto;
    // Store defaults to "none", so a script without --store is refused too, whereas --ads-script
    // turns the simulated adverts on by itself when --ads is absent.
    if (!o.StoreScript.empty() && o.Store != "simulated") {
        std::cerr << "peakrun: --store-script needs --store simulated\n";
        outcome.ShouldExit = true;
        outcome.ExitCode = 2;
        return outcome;
    }
    // When true, main keeps the platform asked for, even "auto" resolved by the window, instead of
    // taking the one stored in a recording.
    o.PlatformGiven = platformOption->count() > 0;
    if (exportPrefs->parsed()) {
        o.Prefs = PrefsCommand::Export;
    } else if (importPrefs->parsed()) {
        o.Prefs = PrefsCommand::Import;
    }
    o.Display = headless ? DisplayMode::Headless : offscreen ? DisplayMode::Offscreen : DisplayMode::Window;
    if (o.DataDir.empty()) {
        o.DataDir = DefaultDataDir();
    }
    return outcome;
}

ParseOutcome ParseCommandLine(int argc, char** argv) {
    // The cast selects the overload above; argv passed as it is would match this one again and
    // recurse without end.
    return ParseCommandLine(argc, const_cast<const char* const*>(argv));
}

}  // namespace app
