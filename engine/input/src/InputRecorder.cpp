/*
 * Writes input to a recording file line by line while it happens, using the formatters of
 * InputRecording. Open must succeed before anything is written; without an open file the writing
 * calls do nothing. Write errors are not checked per line but gathered in Flush.
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/Debug.h"
#include "engine/input/InputRecording.h"

namespace engine {

InputRecorder::~InputRecorder() {
    Close();
}

bool InputRecorder::Open(const std::string& path, const std::string& platform) {
    // Finishes an earlier recording first, so its file handle is not lost when _file is replaced.
    Close();
    // Binary mode keeps "\n" as one byte on every platform.
    _file = std::fopen(path.c_str(), "wb");
    if (_file == nullptr) {
        Debug::LogError(path + ": cannot create the input recording");
        return false;
    }
    _path = path;
    _failed = false;
    _wroteTime = false;
    std::string header = std::string(InputRecording::Header) + "\n";
    if (!platform.empty()) {
        header += InputRecording::FormatPlatform(platform) + "\n";
    }
    std::fwrite(header.data(), 1, header.size(), _file);
    Flush();
    return true;
}

void InputRecorder::Write(const InputEvent& event) {
    if (_file == nullptr) {
        return;
    }
    const std::string line = InputRecording::FormatLine(event) + "\n";
    std::fwrite(line.data(), 1, line.size(), _file);
}

void InputRecorder::WriteText(std::uint64_t frame, const std::string& utf8) {
    if (_file == nullptr) {
        return;
    }
    const std::string line = InputRecording::FormatText({frame, utf8}) + "\n";
    std::fwrite(line.data(), 1, line.size(), _file);
}

bool InputRecorder::WriteFrameTime(std::uint64_t frame, float seconds) {
    // Only changes are written: times of 0.016, 0.016 and 0.02 for frames 1 to 3 give lines for
    // frames 1 and 3. InputRecording::FrameTimeAt fills the gap when reading.
    if (_file == nullptr || (_wroteTime && seconds == _lastTime)) {
        return false;
    }
    _wroteTime = true;
    _lastTime = seconds;
    const std::string line = InputRecording::FormatFrameTime({frame, seconds}) + "\n";
    std::fwrite(line.data(), 1, line.size(), _file);
    return true;
}

void InputRecorder::Flush() {
    if (_file == nullptr) {
        return;
    }
    // The stream's error flag also reveals earlier failed writes. _failed limits the message to
    // one per opened file.
    if ((std::fflush(_file) != 0 || std::ferror(_file) != 0) && !_failed) {
        _failed = true;
        Debug::LogError(_path + ": writing the input recording failed; it may be incomplete");
    }
}

void InputRecorder::Close() {
    if (_file == nullptr) {
        return;
    }
    // Flushing first lets a late write error be reported, as the result of fclose is not looked
    // at.
    Flush();
    std::fclose(_file);
    _file = nullptr;
}

}  // namespace engine
