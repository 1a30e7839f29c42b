/*
 * Finds the assets folder and an optional folder of generated assets, and turns relative content
 * paths into files or text. Both roots live in process-wide slots that are filled by a setter or,
 * failing that, by a search on first use. FindContentFile looks in the generated folder before the
 * assets folder, while ReadText uses the assets folder alone. Setting a root after first use
 * affects later lookups only.
 */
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

// Unset means no root has been chosen yet and makes Root search; a set but empty string is a valid
// choice and stops the search.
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
    // Compares whole path parts, so "a..b" passes, while "a/../b" is refused even though it would
    // end inside the root.
    for (const fs::path& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::optional<std::string>& GeneratedRootSlot() {
    static std::optional<std::string> root;
    return root;
}

// Relies on Linux's /proc link to the running binary; when it cannot be read the result is empty
// and callers move on to their next source.
std::optional<fs::path> ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        return std::nullopt;
    }
    return exe.parent_path();
}

// `name` ("assets", "generated-assets") in `dir` or a folder above it, beside or in the prefix's
// share/peakrun: the build puts executables a few levels below the repository or the build tree
// (build/<preset>/app/peakrun), an installed game keeps its folders beside the executable or one
// level up, or in <prefix>/share/peakrun for <prefix>/bin/peakrun.
std::optional<std::string> FindFolderAbove(fs::path dir, const char* name) {
    // Counts the starting folder too: from /repo/build/dev/app the search visits app, dev, build,
    // /repo and then /.
    constexpr int kLevels = 5;
    std::error_code ec;
    for (int level = 0; level < kLevels && !dir.empty(); ++level) {
        for (const fs::path& candidate : {dir / name, dir / "share" / "peakrun" / name}) {
            if (fs::is_directory(candidate, ec)) {
                return fs::weakly_canonical(candidate, ec).string();
            }
        }
        // The filesystem root is its own parent, so this ends the climb there.
        if (!dir.has_parent_path() || dir.parent_path() == dir) {
            break;
        }
        dir = dir.parent_path();
    }
    return std::nullopt;
}

std::optional<std::string> FindAssetsAbove(const fs::path& dir) {
    return FindFolderAbove(dir, "assets");
}

std::optional<std::string> FindGeneratedRoot() {
    if (const char* fromEnv = std::getenv("PEAKRUN_GENERATED_ASSETS"); fromEnv != nullptr && *fromEnv != '\0') {
        return std::string(fromEnv);
    }
    const std::optional<fs::path> exeDir = ExecutableDir();
    return exeDir ? FindFolderAbove(*exeDir, "generated-assets") : std::nullopt;
}

}  // namespace

const std::string& Assets::GeneratedRoot() {
    std::optional<std::string>& root = GeneratedRootSlot();
    if (!root) {
        // Stores an empty string when nothing is found, so a failed search is also remembered and
        // not repeated.
        root = FindGeneratedRoot().value_or(std::string());
    }
    return *root;
}

void Assets::SetGeneratedRoot(std::string root) {
    // Drops trailing slashes because paths are joined with "/": "/data//" becomes "/data". The
    // size test keeps a lone "/" intact.
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    GeneratedRootSlot() = std::move(root);
}

bool Assets::FindContentFile(const std::string& relativePath, std::string& path, std::string& error) {
    if (relativePath.empty() || !IsInsideRoot(relativePath)) {
        error = "\"" + relativePath + "\": content paths must stay inside the assets folder";
        return false;
    }
    std::error_code ec;
    // Generated files take precedence over a file of the same relative path in the assets root.
    if (const std::string& generated = GeneratedRoot(); !generated.empty()) {
        const std::string candidate = generated + "/" + relativePath;
        if (fs::is_regular_file(candidate, ec)) {
            path = candidate;
            return true;
        }
    }
    const std::string candidate = PathOf(relativePath);
    if (fs::is_regular_file(candidate, ec)) {
        path = candidate;
        return true;
    }
    error = "no file " + candidate +
            (GeneratedRoot().empty() ? std::string() : " (nor in " + GeneratedRoot() + ")");
    return false;
}

void Assets::SetRoot(std::string root) {
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    RootSlot() = std::move(root);
}

const std::string& Assets::Root() {
    std::optional<std::string>& root = RootSlot();
    if (!root) {
        // No argv0 is available here, so that step of the search is skipped; a caller that has it
        // can pass the result of FindDefaultRoot to SetRoot.
        root = FindDefaultRoot(nullptr);
    }
    return *root;
}

std::string Assets::PathOf(const std::string& relativePath) {
    const std::string& root = Root();
    // With an empty root the path stays relative to the working directory; adding "/" would make
    // it absolute.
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
    // Opening a folder for reading can succeed on Linux and fail only at the read, so it is caught
    // here with a clearer message.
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
    // Tests the input stream, not the output: copying an empty file sets the fail state on
    // `contents`, yet it is a valid read that gives "".
    if (in.bad()) {
        error = "cannot read " + path + ": read failed";
        return false;
    }
    text = std::move(contents).str();
    return true;
}

// Tries the environment variable, the executable's folder, then argv0's folder. The variable is
// taken as given, and the final fallback is returned without checking that it exists.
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
