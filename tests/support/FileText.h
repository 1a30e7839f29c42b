#pragma once
// Whole-file reads for tests that check what the game wrote (saves, exports, logs, recordings).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace peakrun::testing {

// The file's bytes as they are; empty when the file is missing or unreadable.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace peakrun::testing
