// An input recording (`--input FILE`). Whatever the parser accepts must write back to text that
// parses to the same recording.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/input/InputRecording.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto recording = engine::InputRecording::Parse(fuzz::AsText(data, size), "fuzz.input");
    if (!recording) {
        return 0;
    }
    const std::string text = recording->ToText();
    const auto again = engine::InputRecording::Parse(text, "again.input");
    if (!again || again->ToText() != text) {
        fuzz::Fail("a recording written back does not parse to the same");
    }
    return 0;
}
