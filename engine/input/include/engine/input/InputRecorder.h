#pragma once
// InputRecorder: writes events to a recording file as they happen (see InputRecording for the
// format). Each Flush (InputSystem flushes once per frame) leaves a complete, loadable file on disk,
// so a run that ends abruptly keeps what it recorded. Owns its file; closes it when destroyed.

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/input/InputEvent.h"

namespace engine {

class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates (or replaces) the file and writes the header, and the platform line when `platform` is
    // not empty. False, with the error logged, when it cannot be opened.
    bool Open(const std::string& path, const std::string& platform = "");
    bool IsOpen() const { return _file != nullptr; }
    const std::string& Path() const { return _path; }

    void Write(const InputEvent& event);
    // A text line: what was typed in `frame`.
    void WriteText(std::uint64_t frame, const std::string& utf8);
    // Writes a time line when the frame time differs from the last one written (each line holds
    // until the next). True when it wrote one.
    bool WriteFrameTime(std::uint64_t frame, float seconds);
    void Flush();
    void Close();

private:
    std::FILE* _file = nullptr;
    std::string _path;
    bool _failed = false;  // a write failed; reported once
    bool _wroteTime = false;
    float _lastTime = 0.0f;
};

}  // namespace engine
