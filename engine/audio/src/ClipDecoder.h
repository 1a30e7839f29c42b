#pragma once
// ClipDecoder: the audio worker thread that decodes sound files with libsndfile, one at a time, in
// the order asked. The thread starts with the first request and is joined when the program ends.

#include <memory>
#include <string>

namespace engine {

class AudioClip;

class ClipDecoder {
public:
    // Queues `clip` to be decoded from the file at `path`.
    static void Enqueue(std::shared_ptr<AudioClip> clip, std::string path);
    // Decodes on the calling thread; failures are logged from the main thread by the caller's clip.
    static void DecodeInto(AudioClip& clip, const std::string& path);
    // Blocks until the queue is empty and nothing is being decoded.
    static void WaitIdle();
    // Logs, on the main thread, the failures the worker found since the last call.
    static void ReportFailures();
};

}  // namespace engine
