#pragma once
// Shared set-up of the fuzz targets: the log stays quiet (every bad input logs a line, and printing
// them would be most of the work), and a scratch folder for targets that read files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Once per process, from LLVMFuzzerInitialize.
void QuietLog();

// A folder of its own under the system temp folder, created on first use, for this process.
const std::string& ScratchDir();

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Writes `text` to `path`, replacing it.
void WriteFile(const std::string& path, std::string_view text);

// What a fuzz target found: the target's own check failed on an input the parser accepted.
[[noreturn]] void Fail(const char* what);

}  // namespace fuzz
