/*
 * Creates clips and carries them from Loading to Loaded or Failed. Load and LoadFile hand a new
 * clip to ClipDecoder and return at once, DecodeNow decodes before returning, and Create skips
 * decoding. FinishLoad and FailLoad publish the outcome through the atomic state. The getters
 * check that state first, so an unfinished clip reads as empty rather than half written.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <unordered_map>
#include <utility>

#include "ClipDecoder.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string path) : _name(std::move(name)), _path(std::move(path)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& relativePath) {
    auto& cache = Cache();
    // The key is the exact string given, so two spellings of one path make two clips.
    if (auto found = cache.find(relativePath); found != cache.end()) {
        return found->second;
    }
    auto clip = std::make_shared<AudioClip>(FileNameOf(relativePath), relativePath);
    // Cached before the file is looked up, so a missing file is logged once and later requests
    // share the same failed clip.
    cache.emplace(relativePath, clip);
    std::string path;
    std::string error;
    if (!Assets::FindContentFile(relativePath, path, error)) {
        Debug::LogError("cannot play the sound \"" + relativePath + "\": " + error + "; it stays silent");
        clip->FailLoad();
        return clip;
    }
    ClipDecoder::Enqueue(clip, path);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& pathOrAddress) {
    std::string path = pathOrAddress;
    constexpr std::string_view kFileScheme = "file://";
    if (path.starts_with(kFileScheme)) {
        path.erase(0, kFileScheme.size());
    }
    auto clip = std::make_shared<AudioClip>(FileNameOf(path), pathOrAddress);
    if (path.empty() || path.find("://") != std::string::npos) {
        Debug::LogError("cannot play the sound \"" + pathOrAddress + "\": only local files can be played");
        clip->FailLoad();
        return clip;
    }
    ClipDecoder::Enqueue(clip, path);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::DecodeNow(const std::string& path) {
    auto clip = std::make_shared<AudioClip>(FileNameOf(path), path);
    ClipDecoder::DecodeInto(*clip, path);
    ClipDecoder::ReportFailures();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<std::int16_t> samples) {
    auto clip = std::make_shared<AudioClip>(name, name);
    clip->FinishLoad(channels, frequency, std::move(samples));
    return clip;
}

void AudioClip::UnloadAll() {
    // Drops only the cache's references. The next Load of a path makes a new clip, separate from
    // one a source still holds.
    Cache().clear();
}

void AudioClip::WaitForPendingLoads() {
    ClipDecoder::WaitIdle();
    ClipDecoder::ReportFailures();
}

std::int64_t AudioClip::Frames() const {
    // Stereo samples are interleaved, so 88200 samples in 2 channels are 44100 frames; at 44100
    // Hz, Length gives 1 second.
    return IsLoaded() && _channels > 0 ? static_cast<std::int64_t>(_samples.size()) / _channels : 0;
}

float AudioClip::Length() const {
    return IsLoaded() && _frequency > 0 ? static_cast<float>(static_cast<double>(Frames()) / _frequency) : 0.0f;
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    // Static, so the returned reference outlives the call.
    static const std::vector<std::int16_t> kNone;
    return IsLoaded() ? _samples : kNone;
}

void AudioClip::FinishLoad(int channels, int frequency, std::vector<std::int16_t> samples) {
    _channels = channels;
    _frequency = frequency;
    _samples = std::move(samples);
    // The release store must come last: it pairs with the acquire in State(), so a thread that
    // sees Loaded also sees the three fields above.
    _state.store(LoadState::Loaded, std::memory_order_release);
}

void AudioClip::FailLoad() {
    _state.store(LoadState::Failed, std::memory_order_release);
}

}  // namespace engine
