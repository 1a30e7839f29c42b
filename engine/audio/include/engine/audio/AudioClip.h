#pragma once
// AudioClip: a decoded sound (16-bit PCM, mono or stereo), shared by every source that plays it.
//
// Loading: Load(relativePath) finds the file among the content folders (Assets::FindContentFile) and
// decodes it on the audio worker thread, so a load never stalls a frame; LoadFile does the same for a
// path or "file://" address outside the content. Both return at once with a clip in the Loading state;
// it turns Loaded or Failed later (poll State(), or wait with Until(clip->IsDone())). A clip that
// fails (missing file, undecodable data) logs one line naming the file and stays silent: it plays as
// if it had no samples. Content loads are cached by path for the run.
//
// Thread: the worker writes the samples and then publishes the state; the main thread reads samples
// only once State() is Loaded. Everything else is main-thread only.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetField.h"

namespace engine {

class AudioClip {
public:
    enum class LoadState : std::uint8_t { Loading, Loaded, Failed };

    // A cached content clip ("Sounds/Jump.ogg"); decoding starts on the first request.
    static std::shared_ptr<AudioClip> Load(const std::string& relativePath);
    // A clip from a file path or "file://" address, not cached.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& pathOrAddress);
    // Decodes on the calling thread (tools, tests); the clip is Loaded or Failed on return.
    static std::shared_ptr<AudioClip> DecodeNow(const std::string& path);
    // A clip made from samples in memory (interleaved when stereo); Loaded at once.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<std::int16_t> samples);
    // Forgets the content cache (between runs); clips still held stay valid.
    static void UnloadAll();
    // Blocks until every decode started so far has ended (tests and start-up measurements only).
    static void WaitForPendingLoads();

    AudioClip(std::string name, std::string path);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file name without folders ("Jump.ogg"), or the name given to Create.
    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    LoadState State() const { return _state.load(std::memory_order_acquire); }
    bool IsLoaded() const { return State() == LoadState::Loaded; }
    bool IsDone() const { return State() != LoadState::Loading; }

    // Valid once loaded (0 before and on failure).
    int Channels() const { return IsLoaded() ? _channels : 0; }
    int Frequency() const { return IsLoaded() ? _frequency : 0; }
    // Sample frames (one per channel set).
    std::int64_t Frames() const;
    // Seconds.
    float Length() const;
    // Interleaved samples; empty until loaded.
    const std::vector<std::int16_t>& Samples() const;

    // For the decoder only.
    void FinishLoad(int channels, int frequency, std::vector<std::int16_t> samples);
    void FailLoad();

private:
    std::string _name;
    std::string _path;
    int _channels = 0;
    int _frequency = 0;
    std::vector<std::int16_t> _samples;
    std::atomic<LoadState> _state{LoadState::Loading};
};

namespace detail {

template <class T>
class SharedAssetField;

// A clip field in content is the sound file's path below the content folders: "Sounds/Jump.ogg".
// Loading it never fails the scene: a missing file is logged by the clip and plays silently.
template <>
class SharedAssetField<AudioClip> final : public AssetField {
public:
    explicit SharedAssetField(std::shared_ptr<AudioClip>& slot) : _slot(slot) {}
    std::string Path() const override { return _slot ? _slot->Path() : std::string(); }
    bool LoadPath(const std::string& path, std::string& /*error*/) override {
        _slot = AudioClip::Load(path);
        return true;
    }
    void Clear() override { _slot.reset(); }

private:
    std::shared_ptr<AudioClip>& _slot;
};

}  // namespace detail
}  // namespace engine
