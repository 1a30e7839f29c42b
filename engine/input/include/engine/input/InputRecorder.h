#pragma once
// InputRecorder: writes events to a recording file as they happen (see InputRecording for the
// format). Each Flush (InputSystem flushes once per frame) leaves a complete, loadable file on disk,
// so a run that ends abruptly keeps what it recorded. Owns its file; closes it when destroyed.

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

    // Creates (or replaces) the file and writes the header. False, with the error logged, when it
    // cannot be opened.
    bool Open(const std::string& path);
    bool IsOpen() const { return _file != nullptr; }
    const std::string& Path() const { return _path; }

    void Write(const InputEvent& event);
    void Flush();
    void Close();

private:
    std::FILE* _file = nullptr;
    std::string _path;
    bool _failed = false;  // a write failed; reported once
};

}  // namespace engine
