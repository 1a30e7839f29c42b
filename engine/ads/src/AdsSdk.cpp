/*
 * Simulates interstitial, rewarded and banner ads with countdowns kept in one shared state. Load
 * starts a countdown, a show call turns a loaded ad into the current showing, and BeginFrame
 * advances whichever applies. Scripted entries, taken from the front, replace the normal outcome
 * of a load or showing. Outcomes are queued as reports and reach event handlers only at the end of
 * BeginFrame. Install must come before Initialize, Load or the show calls, which otherwise do
 * nothing.
 */
#include "engine/ads/AdsSdk.h"

#include <deque>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

enum class Report {
    InitializationFinished,
    InterstitialFailedToLoad,
    InterstitialFailedToShow,
    InterstitialClosed,
    InterstitialExpired,
    RewardedFailedToLoad,
    RewardedFailedToShow,
    RewardedClosed,
    RewardedFinished,
};

struct Cache {
    bool Requested = false;  // the game asked for this kind: keep one loaded from now on
    bool Loading = false;
    bool Loaded = false;
    // Seconds until the load resolves; counts down only while Loading is set and no ad is showing.
    float LoadLeft = 0.0f;
};

struct Reports {
    Event<const std::vector<std::string>&> InitializationFinished;
    Event<> InterstitialFailedToLoad;
    Event<> InterstitialFailedToShow;
    Event<> InterstitialClosed;
    Event<> InterstitialExpired;
    Event<> RewardedFailedToLoad;
    Event<> RewardedFailedToShow;
    Event<> RewardedClosed;
    Event<> RewardedFinished;
};

struct SdkState {
    AdsSdk System;
    AdsSdk::Options Config;
    // Used up entry by entry, while Config.Script stays whole so that Shutdown can restore the
    // sequence.
    std::deque<AdsScriptEntry> Script;
    bool Installed = false;
    bool Initialized = false;
    Cache Interstitial;
    Cache Rewarded;
    bool Banner = false;
    std::optional<AdsShowing> Showing;
    // Seconds into the showing at which it is cut short; empty means it runs to its full length.
    std::optional<float> CloseAfter;
    int ShownCount = 0;
    std::vector<Report> Queue;
    Reports Events;
};

SdkState& State() {
    static SdkState state;
    return state;
}

bool IsSimulated() {
    return State().Config.Backend == AdsBackend::Simulated;
}

// Banners have no load cycle, so they give null; callers that dereference the result must pass one
// of the other two kinds.
Cache* CacheOf(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return &State().Interstitial;
        case AdKind::RewardedVideo: return &State().Rewarded;
        case AdKind::Banner: return nullptr;
    }
    return nullptr;
}

void StartLoading(Cache& cache, float seconds) {
    cache.Loading = true;
    cache.Loaded = false;
    cache.LoadLeft = seconds;
}

// The script's first entry, taken when it is of this sort and kind.
std::optional<AdsScriptEntry> TakeScripted(AdKind kind, bool loadOutcome) {
    std::deque<AdsScriptEntry>& script = State().Script;
    if (script.empty()) {
        return std::nullopt;
    }
    const AdsScriptEntry& head = script.front();
    // Only the front entry is considered, so one that does not match holds back everything behind
    // it. An entry without a kind fits either. With FailShow then FailLoad in the script, a
    // finishing load succeeds normally and FailLoad waits until a show has used up FailShow.
    if (head.IsLoadOutcome() != loadOutcome || (head.Kind && *head.Kind != kind)) {
        return std::nullopt;
    }
    // An expiry is an interstitial's report only; a rewarded load leaves it for the interstitial.
    if (head.What == AdsScriptEntry::Outcome::Expire && kind != AdKind::Interstitial) {
        return std::nullopt;
    }
    // `head` refers into the deque, so the entry is copied before pop_front destroys it.
    AdsScriptEntry taken = head;
    script.pop_front();
    return taken;
}

void FinishLoading(AdKind kind, Cache& cache) {
    const std::optional<AdsScriptEntry> scripted = TakeScripted(kind, true);
    const float loadSeconds = State().Config.LoadSeconds;
    if (scripted && scripted->What == AdsScriptEntry::Outcome::FailLoad) {
        State().Queue.push_back(kind == AdKind::Interstitial ? Report::InterstitialFailedToLoad
                                                             : Report::RewardedFailedToLoad);
        // With LoadSeconds 3 the next attempt resolves after 6 seconds. `Requested` stays set, so
        // the game need not call Load again.
        StartLoading(cache, 2.0f * loadSeconds);  // the network retries on its own, a little later
        return;
    }
    if (scripted && scripted->What == AdsScriptEntry::Outcome::Expire) {
        // The ad expires at the moment it would have become ready, so IsLoaded never turns true
        // for it.
        State().Queue.push_back(Report::InterstitialExpired);
        StartLoading(cache, loadSeconds);
        return;
    }
    cache.Loading = false;
    cache.Loaded = true;
}

// Callers must check first that an ad is showing. A rewarded ad watched to its end queues Finished
// before Closed, so a close handler can already know whether the reward was earned. The next load
// then starts.
void EndShowing(bool watchedToEnd) {
    SdkState& state = State();
    const AdKind kind = state.Showing->Kind;
    state.Showing.reset();
    state.CloseAfter.reset();
    if (kind == AdKind::RewardedVideo) {
        if (watchedToEnd) {
            state.Queue.push_back(Report::RewardedFinished);
        }
        state.Queue.push_back(Report::RewardedClosed);
    } else {
        state.Queue.push_back(Report::InterstitialClosed);
    }
    StartLoading(*CacheOf(kind), state.Config.LoadSeconds);
}

void Show(AdKind kind) {
    SdkState& state = State();
    if (!IsSimulated() || !state.Installed) {
        return;
    }
    Cache& cache = *CacheOf(kind);
    const Report failed = kind == AdKind::Interstitial ? Report::InterstitialFailedToShow : Report::RewardedFailedToShow;
    // Asking without a loaded ad, or over a running one, reports failure but uses up no script
    // entry and leaves the cache as it was.
    if (!cache.Loaded || state.Showing) {
        state.Queue.push_back(failed);
        return;
    }
    const std::optional<AdsScriptEntry> scripted = TakeScripted(kind, false);
    // The loaded ad is spent even if the show then fails, so a failure starts a new load at once;
    // after a successful show the reload waits for EndShowing.
    cache.Loaded = false;
    if (scripted && scripted->What == AdsScriptEntry::Outcome::FailShow) {
        state.Queue.push_back(failed);
        StartLoading(cache, state.Config.LoadSeconds);
        return;
    }
    AdsShowing showing;
    showing.Kind = kind;
    showing.Length = state.Config.ShowSeconds;
    showing.Number = ++state.ShownCount;
    state.Showing = showing;
    if (scripted && scripted->What == AdsScriptEntry::Outcome::Close) {
        state.CloseAfter = scripted->Seconds;
    }
}

void Deliver(Report report) {
    Reports& events = State().Events;
    switch (report) {
        case Report::InitializationFinished: events.InitializationFinished.Invoke({}); break;
        case Report::InterstitialFailedToLoad: events.InterstitialFailedToLoad.Invoke(); break;
        case Report::InterstitialFailedToShow: events.InterstitialFailedToShow.Invoke(); break;
        case Report::InterstitialClosed: events.InterstitialClosed.Invoke(); break;
        case Report::InterstitialExpired: events.InterstitialExpired.Invoke(); break;
        case Report::RewardedFailedToLoad: events.RewardedFailedToLoad.Invoke(); break;
        case Report::RewardedFailedToShow: events.RewardedFailedToShow.Invoke(); break;
        case Report::RewardedClosed: events.RewardedClosed.Invoke(); break;
        case Report::RewardedFinished: events.RewardedFinished.Invoke(); break;
    }
}

}  // namespace

void AdsSdk::Configure(const Options& options) {
    SdkState& state = State();
    state.Config = options;
    // Written as a negated comparison so that NaN, which fails every ordered test, is also
    // replaced by the fallback.
    if (!(state.Config.LoadSeconds >= 0.0f)) {
        state.Config.LoadSeconds = 0.0f;
    }
    if (!(state.Config.ShowSeconds > 0.0f)) {
        state.Config.ShowSeconds = 1.0f;
    }
    state.Script.assign(options.Script.begin(), options.Script.end());
}

const AdsSdk::Options& AdsSdk::Configuration() {
    return State().Config;
}

void AdsSdk::Install() {
    SdkState& state = State();
    if (!state.Installed) {
        state.Installed = true;
        Runtime::AddSystem(&state.System);
    }
}

bool AdsSdk::IsInstalled() {
    return State().Installed;
}

void AdsSdk::AppendScript(const std::vector<AdsScriptEntry>& entries) {
    // Added to the live script only; Shutdown goes back to the configured one and drops these.
    State().Script.insert(State().Script.end(), entries.begin(), entries.end());
}

std::size_t AdsSdk::ScriptEntriesLeft() {
    return State().Script.size();
}

void AdsSdk::Initialize(const std::string& /*applicationKey*/, const std::vector<AdKind>& /*kinds*/) {
    SdkState& state = State();
    if (!state.Installed || state.Initialized) {
        return;
    }
    state.Initialized = true;
    state.Queue.push_back(Report::InitializationFinished);
}

bool AdsSdk::IsInitialized() {
    return State().Initialized;
}

bool AdsSdk::IsLoaded(AdKind kind) {
    const Cache* cache = CacheOf(kind);
    return IsSimulated() && State().Installed && cache != nullptr && cache->Loaded;
}

void AdsSdk::Load(AdKind kind) {
    Cache* cache = CacheOf(kind);
    // `Requested` makes later calls do nothing: after the first, a failure, expiry or closing
    // starts the next load itself.
    if (!IsSimulated() || !State().Installed || cache == nullptr || cache->Requested) {
        return;
    }
    cache->Requested = true;
    StartLoading(*cache, State().Config.LoadSeconds);
}

void AdsSdk::ShowInterstitial() {
    Show(AdKind::Interstitial);
}

void AdsSdk::ShowRewarded() {
    Show(AdKind::RewardedVideo);
}

void AdsSdk::ShowBannerAtTop() {
    if (IsSimulated() && State().Installed) {
        State().Banner = true;
    }
}

bool AdsSdk::IsBannerShown() {
    return State().Banner;
}

const AdsShowing* AdsSdk::Showing() {
    const std::optional<AdsShowing>& showing = State().Showing;
    // Points into the shared state, so it must not be kept past the end of the showing.
    return showing ? &*showing : nullptr;
}

void AdsSdk::CloseShowing() {
    if (State().Showing) {
        // Counts as not watched to the end, so a rewarded ad gives Closed without Finished.
        EndShowing(false);
    }
}

Event<const std::vector<std::string>&>& AdsSdk::InitializationFinished() { return State().Events.InitializationFinished; }
Event<>& AdsSdk::InterstitialFailedToLoad() { return State().Events.InterstitialFailedToLoad; }
Event<>& AdsSdk::InterstitialFailedToShow() { return State().Events.InterstitialFailedToShow; }
Event<>& AdsSdk::InterstitialClosed() { return State().Events.InterstitialClosed; }
Event<>& AdsSdk::InterstitialExpired() { return State().Events.InterstitialExpired; }
Event<>& AdsSdk::RewardedFailedToLoad() { return State().Events.RewardedFailedToLoad; }
Event<>& AdsSdk::RewardedFailedToShow() { return State().Events.RewardedFailedToShow; }
Event<>& AdsSdk::RewardedClosed() { return State().Events.RewardedClosed; }
Event<>& AdsSdk::RewardedFinished() { return State().Events.RewardedFinished; }

void AdsSdk::BeginFrame() {
    SdkState& state = State();
    const float dt = Time::UnscaledDeltaTime();
    // Loads stand still while an ad is showing, and also in the frame that ends it.
    if (state.Showing) {
        state.Showing->SecondsShown += dt;
        // The scripted close is tested first, so it wins a tie: with Length 5 and a close at 5, no
        // reward is reported. With a close at 7, a frame that reaches 5 but not 7 ends the ad as
        // watched.
        if (state.CloseAfter && state.Showing->SecondsShown >= *state.CloseAfter) {
            EndShowing(false);
        } else if (state.Showing->SecondsShown >= state.Showing->Length) {
            EndShowing(true);
        }
    } else {
        // Interstitial goes first, so when both loads end in one frame it has first claim on the
        // script's front entry.
        for (AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo}) {
            Cache& cache = *CacheOf(kind);
            if (cache.Loading) {
                cache.LoadLeft -= dt;
                if (cache.LoadLeft <= 0.0f) {
                    FinishLoading(kind, cache);
                }
            }
        }
    }
    // Handlers may call the SDK again; what they cause is reported in a later frame.
    const std::vector<Report> due = std::exchange(state.Queue, {});
    // Runs over a local list, so handlers that queue reports or call Shutdown cannot disturb the
    // loop.
    for (Report report : due) {
        Deliver(report);
    }
}

void AdsSdk::Shutdown() {
    SdkState& state = State();
    state.Installed = false;
    state.Initialized = false;
    state.Interstitial = {};
    state.Rewarded = {};
    state.Banner = false;
    state.Showing.reset();
    state.CloseAfter.reset();
    state.ShownCount = 0;
    // Undelivered reports are dropped, while the configuration and event subscriptions are left in
    // place.
    state.Queue.clear();
    state.Script.assign(state.Config.Script.begin(), state.Config.Script.end());
}

}  // namespace engine
