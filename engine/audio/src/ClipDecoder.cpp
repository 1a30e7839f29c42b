/*
 * Decodes sound files on one background thread and hands the samples, or a failure, to the clip.
 * Enqueue puts a job on a queue guarded by a mutex; Run takes jobs from the front and calls
 * DecodeInto with the mutex released. Failure lines collect under the same mutex until
 * ReportFailures takes and logs them, which keeps logging off the worker.
 */
#include "ClipDecoder.h"

#include <sndfile.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

struct Job {
    std::shared_ptr<AudioClip> Clip;
    std::string Path;
};

// Reads the whole file as 16-bit frames. SF_INFO.frames is only an estimate for some formats (MP3,
// truncated OGG), so this reads until no frame comes back. "" on success, else the reason.
std::string Decode(const std::string& path, int& channels, int& frequency, std::vector<std::int16_t>& samples) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        return sf_strerror(nullptr);
    }
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        sf_close(file);
        return "only mono and stereo sounds are supported (" + std::to_string(info.channels) + " channels)";
    }
    // The outputs are set only once the format is accepted, and the chunk size below depends on
    // the channel count.
    channels = info.channels;
    frequency = info.samplerate;
    constexpr sf_count_t kChunkFrames = 16384;
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    while (true) {
        const sf_count_t read = sf_readf_short(file, chunk.data(), kChunkFrames);
        if (read <= 0) {
            break;
        }
        // The read count is in frames, not values: a full stereo chunk adds 16384 * 2 = 32768
        // values.
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + read * channels);
    }
    // A read that stops early looks like the end of the file, so the error state tells them apart.
    // It must be asked for before the file is closed.
    const int error = sf_error(file);
    std::string reason = error != SF_ERR_NO_ERROR ? sf_error_number(error) : std::string();
    sf_close(file);
    if (reason.empty() && samples.empty()) {
        reason = "the file holds no sound";
    }
    return reason;
}

class Worker {
public:
    // Jobs still queued are dropped, because Run tests _stopping before taking one; a decode under
    // way finishes before the join returns.
    ~Worker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    void Enqueue(Job job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
            // Started under the lock, so two callers cannot both create the thread. Run waits for
            // the mutex until this block ends.
            if (!_thread.joinable()) {
                _thread = std::thread([this] { Run(); });
            }
        }
        _wake.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(_mutex);
        // An empty queue is not enough: a job leaves the queue before it is decoded, and _busy
        // covers that gap.
        _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
    }

    void AddFailure(std::string line) {
        std::lock_guard lock(_mutex);
        _failures.push_back(std::move(line));
    }

    std::vector<std::string> TakeFailures() {
        std::lock_guard lock(_mutex);
        return std::exchange(_failures, {});
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) {
                return;
            }
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            _busy = true;
            // DecodeInto may call AddFailure, which locks this same mutex, so holding it here
            // would deadlock. Releasing it also lets callers enqueue during a long decode.
            lock.unlock();
            ClipDecoder::DecodeInto(*job.Clip, job.Path);
            // Gives up the worker's reference before _busy clears, so it is gone by the time
            // WaitIdle returns.
            job.Clip.reset();
            lock.lock();
            _busy = false;
            _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    std::vector<std::string> _failures;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void ClipDecoder::Enqueue(std::shared_ptr<AudioClip> clip, std::string path) {
    TheWorker().Enqueue(Job{std::move(clip), std::move(path)});
}

// Runs on whichever thread calls it. Samples read before an error are discarded, and the failure
// line is queued before the clip is marked as failed.
void ClipDecoder::DecodeInto(AudioClip& clip, const std::string& path) {
    int channels = 0;
    int frequency = 0;
    std::vector<std::int16_t> samples;
    const std::string reason = Decode(path, channels, frequency, samples);
    if (!reason.empty()) {
        TheWorker().AddFailure("cannot play the sound " + path + ": " + reason + "; it stays silent");
        clip.FailLoad();
        return;
    }
    clip.FinishLoad(channels, frequency, std::move(samples));
}

void ClipDecoder::WaitIdle() {
    TheWorker().WaitIdle();
}

void ClipDecoder::ReportFailures() {
    for (const std::string& line : TheWorker().TakeFailures()) {
        Debug::LogError(line);
    }
}

}  // namespace engine
