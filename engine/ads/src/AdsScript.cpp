// The advert script's text form, read by ParseAdsScript.

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/ads/AdsSdk.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

// Turns script text into entries in the order of their lines. ParseAdsScript splits the text into
// lines and each line into words, ParseLine reads the words from left to right, and ParseSeconds
// checks the optional duration. A bad line yields no entry but an error text, which ParseAdsScript
// logs with the line number before going on, so one mistake does not discard the rest.
constexpr float kMaxCloseSeconds = 3600.0f;

bool ParseSeconds(const std::string& token, float& seconds) {
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, seconds);
    // The whole token must be consumed, so "5s" fails although its 5 was read. The finite check is
    // needed because from_chars also accepts "inf" and "nan". Both 0 and 3600 pass.
    return ec == std::errc() && ptr == end && std::isfinite(seconds) && seconds >= 0.0f &&
           seconds <= kMaxCloseSeconds;
}

// The entry of one line's words, or an empty reason-free failure with `error` set.
std::optional<AdsScriptEntry> ParseLine(const std::vector<std::string>& words, std::string& error) {
    AdsScriptEntry entry;
    // Index of the next unread word; the caller must pass at least one word. For "rewarded close
    // 2.5" it goes from 0 to 1 after the kind, 2 after the outcome and 3 after the seconds, which
    // equals the size and so ends the line properly.
    std::size_t at = 0;
    if (words[at] == "interstitial") {
        entry.Kind = AdKind::Interstitial;
        ++at;
    } else if (words[at] == "rewarded") {
        entry.Kind = AdKind::RewardedVideo;
        ++at;
    }
    if (at == words.size()) {
        error = "an outcome (finish, close, fail-show, fail-load, expire) must follow the advert kind";
        return std::nullopt;
    }
    const std::string& outcome = words[at++];
    if (outcome == "finish") {
        entry.What = AdsScriptEntry::Outcome::Finish;
    } else if (outcome == "close") {
        entry.What = AdsScriptEntry::Outcome::Close;
        // The duration is optional: a bare "close" keeps the entry's default of 0 seconds.
        if (at < words.size()) {
            if (!ParseSeconds(words[at], entry.Seconds)) {
                error = "\"" + words[at] + "\" is not a number of seconds from 0 to 3600";
                return std::nullopt;
            }
            ++at;
        }
    } else if (outcome == "fail-show") {
        entry.What = AdsScriptEntry::Outcome::FailShow;
    } else if (outcome == "fail-load") {
        entry.What = AdsScriptEntry::Outcome::FailLoad;
    } else if (outcome == "expire") {
        // Only an explicit "rewarded" is refused; "expire" without a kind is accepted and leaves
        // Kind empty.
        if (entry.Kind == AdKind::RewardedVideo) {
            error = "only interstitials expire";
            return std::nullopt;
        }
        entry.What = AdsScriptEntry::Outcome::Expire;
    } else {
        error = "unknown outcome \"" + outcome + "\" (finish, close, fail-show, fail-load, expire)";
        return std::nullopt;
    }
    // Catches leftover words, such as the 3 in "finish 3", as only "close" takes a number.
    if (at != words.size()) {
        error = "unexpected \"" + words[at] + "\" at the end of the line";
        return std::nullopt;
    }
    return entry;
}

}  // namespace

std::vector<AdsScriptEntry> ParseAdsScript(std::string_view text, std::string_view sourceName) {
    std::vector<AdsScriptEntry> entries;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the logged number matches the
        // line's place in the source.
        ++number;
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
        // Tests the first word, so an indented '#' also starts a comment. A '#' after an entry
        // does not: "finish # note" is reported as an unexpected "#".
        if (words.empty() || words.front().starts_with('#')) {
            continue;
        }
        std::string error;
        if (std::optional<AdsScriptEntry> entry = ParseLine(words, error)) {
            entries.push_back(*entry);
        } else {
            Debug::LogError("advert script " + std::string(sourceName) + ":" + std::to_string(number) + ": " + error +
                            "; the line is skipped");
        }
    }
    return entries;
}

}  // namespace engine
