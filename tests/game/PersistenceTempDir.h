#pragma once
// PersistenceTempDir: a fresh directory under the system temp folder for one test's preferences file,
// removed again when the test ends.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace peakrun::testing {

class PersistenceTempDir {
public:
    PersistenceTempDir() {
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("peakrun-persist-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~PersistenceTempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    PersistenceTempDir(const PersistenceTempDir&) = delete;
    PersistenceTempDir& operator=(const PersistenceTempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string String() const { return _path.string(); }

    // Files directly in the directory whose names start with `prefix`.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

private:
    std::filesystem::path _path;
};

}  // namespace peakrun::testing
