/*
 * Stores a text as a timestamped copy: a file in the preferences file's folder or, for Keep, a
 * preferences key when there is no such file or the write fails. Both routes return early if an
 * identical copy exists; otherwise they pick a name, write, and only then delete the oldest copies
 * beyond the limit. KeepFile takes the file route alone and reports failure as nullopt. No state
 * is held between calls, as each one lists the existing copies again.
 */
#include "Web/SaveBackups.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Local time in zero-padded, fixed-width fields (09:05:07 gives "090507"), so stamps compared as
// text follow the clock.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

// compare() clamps the length to the text, so a text shorter than the prefix is simply unequal.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A file that can't be opened gives nullopt, not "", so it never passes for a copy of an empty
// text.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so the stream is tested afterwards; a failed open or write shows
    // up in the same test.
    out.close();
    return static_cast<bool>(out);
}

// Oldest first: the stamp in the name orders them, and within one second the write time does.
std::vector<fs::path> FileBackups(const fs::path& dir, const std::string& prefix, const std::string& extension) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        const std::string file = entry.path().filename().string();
        if (StartsWith(file, prefix) && file.size() >= extension.size() &&
            file.compare(file.size() - extension.size(), extension.size(), extension) == 0 &&
            entry.is_regular_file(ec)) {
            found.emplace_back(entry.last_write_time(ec), entry.path());
        }
    }
    // Pairs compare by write time first; the path only breaks ties.
    std::sort(found.begin(), found.end());
    std::vector<fs::path> paths;
    for (auto& [time, path] : found) {
        paths.push_back(std::move(path));
    }
    return paths;
}

std::optional<std::string> KeepInFile(const fs::path& dir, const std::string& name, const std::string& text,
                                      const std::string& extension) {
    const std::string prefix = name + "-backup-";
    std::vector<fs::path> existing = FileBackups(dir, prefix, extension);
    for (const fs::path& path : existing) {
        if (ReadFile(path) == text) {
            return "the file " + path.string();
        }
    }
    const std::string stem = prefix + TimeStamp();
    fs::path file = dir / (stem + extension);
    std::error_code ec;
    for (int n = 2; fs::exists(file, ec) && n < 1000; ++n) {
        file = dir / (stem + "-" + std::to_string(n) + extension);
    }
    if (!WriteFile(file, text)) {
        // Removes what a failed write may have left, so a partial copy doesn't take up one of the
        // kept places.
        fs::remove(file, ec);
        return std::nullopt;
    }
    existing.push_back(file);
    // The new file is last in the list, so it survives. With six entries only index 0 goes (0 + 5
    // < 6). Adding to i avoids an unsigned wrap when there are fewer than five.
    for (std::size_t i = 0; i + SaveBackups::MaxPerName < existing.size(); ++i) {
        fs::remove(existing[i], ec);
    }
    return "the file " + file.string();
}

std::string KeepInPrefs(const std::string& name, const std::string& text) {
    const std::string prefix = name + ".backup-";
    std::vector<std::string> existing;
    for (const std::string& key : engine::PlayerPrefs::Keys()) {
        if (StartsWith(key, prefix)) {
            if (engine::PlayerPrefs::GetString(key, "") == text) {
                return "the preferences key \"" + key + "\"";
            }
            existing.push_back(key);
        }
    }
    const std::string stem = prefix + TimeStamp();
    std::string key = stem;
    for (int n = 2; engine::PlayerPrefs::HasKey(key) && n < 1000; ++n) {
        key = stem + "-" + std::to_string(n);
    }
    engine::PlayerPrefs::SetString(key, text);
    // Keys sort by their stamps (a "-n" suffix sorts after its plain stamp, as it was written later).
    std::sort(existing.begin(), existing.end());
    // Unlike the file list, this one lacks the new key, hence <=: five old keys lose one, leaving
    // four plus the new one.
    for (std::size_t i = 0; i + SaveBackups::MaxPerName <= existing.size(); ++i) {
        engine::PlayerPrefs::DeleteKey(existing[i]);
    }
    return "the preferences key \"" + key + "\"";
}

}  // namespace

std::optional<std::string> SaveBackups::KeepFile(const std::string& name, const std::string& text,
                                                 const std::string& extension) {
    const std::string& prefsFile = engine::PlayerPrefs::Path();
    if (prefsFile.empty()) {
        return std::nullopt;
    }
    return KeepInFile(fs::path(prefsFile).parent_path(), name, text, extension);
}

std::string SaveBackups::Keep(const std::string& name, const std::string& text, const std::string& extension) {
    const std::string& prefsFile = engine::PlayerPrefs::Path();
    std::string fileFailure;
    if (!prefsFile.empty()) {
        const fs::path dir = fs::path(prefsFile).parent_path();
        if (std::optional<std::string> where = KeepInFile(dir, name, text, extension)) {
            return *where;
        }
        // Goes into the returned text, so the caller's log line also tells why the copy is in the
        // preferences.
        fileFailure = " (no file could be written in " + dir.string() + ")";
    }
    return KeepInPrefs(name, text) + fileFailure;
}

}  // namespace game
