#pragma once
// AdsSdk: the advertising network as the game sees it: interstitial, banner and rewarded video
// adverts, asked for by kind, loaded (cached) ahead of time and shown on request, with the network's
// reports raised as events. The game's advertising facade is its only caller.
//
// Backends (chosen before the engine boots, with Configure):
// - None: nothing ever loads. Initialize reports finished without errors; IsLoaded is always false,
//   and shows and loads are ignored, so a rewarded request simply stays unanswered.
// - Simulated: a load takes LoadSeconds of real time; a show puts a house advert on screen (the game
//   draws it from Showing()) for ShowSeconds of real time. A rewarded advert watched to its end
//   reports RewardedFinished, then RewardedClosed; an interstitial reports InterstitialClosed. The
//   player's close button (CloseShowing) ends either early with only its Closed report. After a show
//   ends, fails, or a load fails, the next advert of that kind is loaded again on its own. Loading
//   waits while an advert is on screen, so no load report arrives in the middle of a show.
//   A script (a list of AdsScriptEntry, or the text of an --ads-script file) decides outcomes in
//   order: each load and each show takes the script's first entry if that entry is of its sort
//   (load: fail-load, expire; show: finish, close, fail-show) and of its kind; otherwise it succeeds.
//
// Time is real (unscaled) time: adverts run while the game is paused. Reports are raised on the main
// thread, from the frame's BeginFrame, and only while the system is installed (Install after
// Runtime::Boot; Runtime::Shutdown takes it out and forgets loaded adverts, the showing one and the
// banner, but keeps the configuration and the subscribers).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"

namespace engine {

enum class AdKind { Interstitial, Banner, RewardedVideo };
enum class AdsBackend { None, Simulated };

// One line of an advert script.
struct AdsScriptEntry {
    enum class Outcome {
        Finish,    // the advert plays to its end
        Close,     // the player closes it after Seconds of showing
        FailShow,  // the network fails to show it
        FailLoad,  // the next load fails
        Expire,    // the next loaded interstitial expires before it is shown
    };
    Outcome What = Outcome::Finish;
    std::optional<AdKind> Kind;  // none: either kind
    float Seconds = 0.0f;        // Close only

    bool IsLoadOutcome() const { return What == Outcome::FailLoad || What == Outcome::Expire; }
    bool operator==(const AdsScriptEntry&) const = default;
};

// Reads a script: one entry per line, "[interstitial|rewarded] finish|close [SECONDS]|fail-show|
// fail-load|expire"; blank lines and lines starting with '#' are skipped. A line that does not parse
// is logged once as an error naming `sourceName` and its line number, and skipped.
std::vector<AdsScriptEntry> ParseAdsScript(std::string_view text, std::string_view sourceName);

// The house advert on screen.
struct AdsShowing {
    AdKind Kind = AdKind::Interstitial;
    float Length = 0.0f;        // seconds it plays
    float SecondsShown = 0.0f;  // real seconds since it appeared
    int Number = 0;             // counts the adverts shown in this run, from 1 (picks the picture)

    float SecondsLeft() const { return Length > SecondsShown ? Length - SecondsShown : 0.0f; }
};

class AdsSdk final : public EngineSystem {
public:
    struct Options {
        AdsBackend Backend = AdsBackend::None;
        float LoadSeconds = 1.5f;
        float ShowSeconds = 5.0f;
        std::vector<AdsScriptEntry> Script;
    };

    // --- Set-up ---
    // Chooses the backend; kept until the next Configure (also across boots).
    static void Configure(const Options& options);
    static const Options& Configuration();
    static AdsBackend Backend() { return Configuration().Backend; }
    // Adds the SDK to the running engine; again does nothing until Runtime::Shutdown.
    static void Install();
    static bool IsInstalled();
    // Appends entries to the script still to be played.
    static void AppendScript(const std::vector<AdsScriptEntry>& entries);
    static std::size_t ScriptEntriesLeft();

    // --- SDK calls ---
    // The application key is handed to the network and never logged.
    static void Initialize(const std::string& applicationKey, const std::vector<AdKind>& kinds);
    static bool IsInitialized();
    static bool IsLoaded(AdKind kind);
    // Asks the network to load (cache) an advert of that kind.
    static void Load(AdKind kind);
    static void ShowInterstitial();
    static void ShowRewarded();
    static void ShowBannerAtTop();
    static bool IsBannerShown();

    // --- The house advert (simulated backend) ---
    // The advert on screen, or null.
    static const AdsShowing* Showing();
    // The player's close button: ends the advert on screen now, with only its Closed report.
    static void CloseShowing();

    // --- Reports ---
    static Event<const std::vector<std::string>&>& InitializationFinished();
    static Event<>& InterstitialFailedToLoad();
    static Event<>& InterstitialFailedToShow();
    static Event<>& InterstitialClosed();
    static Event<>& InterstitialExpired();
    static Event<>& RewardedFailedToLoad();
    static Event<>& RewardedFailedToShow();
    static Event<>& RewardedClosed();
    static Event<>& RewardedFinished();

    // EngineSystem
    void BeginFrame() override;
    void Shutdown() override;
};

}  // namespace engine
