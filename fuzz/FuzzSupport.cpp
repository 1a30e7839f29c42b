/*
 * Helpers that fuzz targets call to mute the log echo, get scratch space, write files and abort on
 * a failed check.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"

namespace fuzz {

void QuietLog() {
    engine::Debug::SetEcho(false);
}

const std::string& ScratchDir() {
    // The lambda runs only on the first call; the process id keeps targets running side by side in
    // separate folders.
    static const std::string dir = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("peakrun-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

void WriteFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // Aborting makes libFuzzer treat the input as a crash and keep it.
    std::abort();
}

}  // namespace fuzz
