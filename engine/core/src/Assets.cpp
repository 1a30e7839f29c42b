#include "engine/core/Assets.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<std::string>& RootSlot() {
    static std::optional<std::string> root;
    return root;
}

// Content paths come from content files (build settings, asset fields), so they are kept inside the
// assets root: no absolute paths and no ".." steps out of it.
bool IsInsideRoot(const std::string& relativePath) {
    const fs::path path(relativePath);
    if (path.is_absolute() || path.has_root_name()) {
        return false;
    }
    for (const fs::path& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::optional<fs::path> ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        return std::nullopt;
    }
    return exe.parent_path();
}

// The build puts executables a few levels below the repository (build/<preset>/app/peakrun); an
// installed game keeps "assets" beside the executable or one level up, or in the prefix's
// share/peakrun (<prefix>/bin/peakrun with <prefix>/share/peakrun/assets).
std::optional<std::string> FindAssetsAbove(fs::path dir) {
    constexpr int kLevels = 5;
    std::error_code ec;
    for (int level = 0; level < kLevels && !dir.empty(); ++level) {
        for (const fs::path& candidate : {dir / "assets", dir / "share" / "peakrun" / "assets"}) {
            if (fs::is_directory(candidate, ec)) {
                return fs::weakly_canonical(candidate, ec).string();
            }
        }
        if (!dir.has_parent_path() || dir.parent_path() == dir) {
            break;
        }
        dir = dir.parent_path();
    }
    return std::nullopt;
}

}  // namespace

void Assets::SetRoot(std::string root) {
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    RootSlot() = std::move(root);
}

const std::string& Assets::Root() {
    std::optional<std::string>& root = RootSlot();
    if (!root) {
        root = FindDefaultRoot(nullptr);
    }
    return *root;
}

std::string Assets::PathOf(const std::string& relativePath) {
    const std::string& root = Root();
    if (root.empty()) {
        return relativePath;
    }
    return root + "/" + relativePath;
}

bool Assets::ReadText(const std::string& relativePath, std::string& text, std::string& error) {
    if (relativePath.empty() || !IsInsideRoot(relativePath)) {
        error = "cannot read \"" + relativePath + "\": content paths must stay inside the assets folder";
        return false;
    }
    const std::string path = PathOf(relativePath);
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        error = "cannot read " + path + ": it is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + path + ": read failed";
        return false;
    }
    text = std::move(contents).str();
    return true;
}

std::string Assets::FindDefaultRoot(const char* argv0) {
    if (const char* fromEnv = std::getenv("PEAKRUN_ASSETS"); fromEnv != nullptr && *fromEnv != '\0') {
        return fromEnv;
    }
    if (std::optional<fs::path> exeDir = ExecutableDir()) {
        if (auto found = FindAssetsAbove(*exeDir)) {
            return *found;
        }
    }
    if (argv0 != nullptr && *argv0 != '\0') {
        std::error_code ec;
        const fs::path fromArg = fs::absolute(fs::path(argv0), ec).parent_path();
        if (!ec) {
            if (auto found = FindAssetsAbove(fromArg)) {
                return *found;
            }
        }
    }
    return "./assets";
}

}  // namespace engine
