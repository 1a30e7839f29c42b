/*
 * Moves the whole preferences store to and from a versioned JSON file, and reports the in-memory
 * save store as JSON. An export builds its complete text before it touches the target, then
 * replaces a regular file or writes straight into a device or pipe. An import parses and checks
 * every entry, makes sure the game can read the save text, and puts a copy of the current store
 * aside; only then does it replace the store and read the values back. Export and import failures
 * go through Fail, which fills the caller's error and logs it.
 */
#include "Web/PrefsTransfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/DataExtensions.h"
#include "Logic/SaveLoadSystem.h"
#include "Services/SaveLoad/SaveLoadService.h"
#include "Web/PlayerData.h"
#include "Web/PlayerProgressLoader.h"
#include "Web/SaveBackups.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Export writes this number and import accepts only an equal one, so files written under another
// number are refused. The messages in ImportPrefsText spell out 1 and have to change along with
// it.
constexpr int kFormatVersion = 1;
// Backups of a save replaced by an import: <data dir>/prefs-before-import-backup-<time>.json.
constexpr const char* kReplacedSaveName = "prefs-before-import";
// Far above any real store (tens of kilobytes); keeps a wrong file from being read whole.
constexpr std::uintmax_t kMaxImportBytes = 64u * 1024u * 1024u;

// The result is false in every case, so a caller can report and leave in one statement. The
// caller's text names the file and the reason; only the logged line carries the "prefs: " prefix.
bool Fail(std::string& error, const std::string& file, const std::string& reason) {
    error = file + ": " + reason;
    engine::Debug::LogError("prefs: " + error);
    return false;
}

// A float as a double holding its shortest decimal form, so that the JSON writer prints "0.1" for 0.1f
// rather than every digit of the float's exact binary value.
double ShortestDouble(float value) {
    // Widening 0.1f directly gives 0.10000000149011612. Going through the text "0.1" gives the
    // double nearest to 0.1, which prints as 0.1 and still rounds back to the same float on
    // import.
    const std::string text = DataExtensions::FloatToJson(value);
    // from_chars leaves its output alone when it cannot parse, so the plainly widened value is the
    // fallback.
    double shortest = value;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

// JSON has no numbers for NaN or the infinities, and the library would print them as null, which
// the import refuses. They are written as the three strings that ReadFloatValue accepts.
OrderedJson FloatValue(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return ShortestDouble(value);
}

// Numbers for the state report: non-finite floats as null (the report is for reading, not for import).
OrderedJson ReportFloat(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    return ShortestDouble(value);
}

// Serialising the key as JSON escapes quotes and control characters, so a"b appears as "a\"b". The
// replace handler keeps a key that is not UTF-8 from throwing while an error message is being
// built.
std::string Quoted(const std::string& key) {
    return OrderedJson(key).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

bool ReadWholeFile(const std::string& file, std::string& text, std::string& reason) {
    std::error_code ec;
    // The error_code form turns a missing or unreachable file into a reason for the caller instead
    // of an exception.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        reason = "cannot read it: " + ec.message();
        return false;
    }
    // Checked before anything is read into memory. A file of exactly 67,108,864 bytes passes; one
    // byte more is refused.
    if (size > kMaxImportBytes) {
        reason = "it is " + std::to_string(size) + " bytes, more than a preferences file can be";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "cannot open it";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        reason = "the read failed";
        return false;
    }
    text = std::move(buffer).str();
    return true;
}

// A string counts only in one of three exact spellings, so "1.5" in quotes is refused. Integers
// are numbers too, so a plain 3 reads as 3.0.
bool ReadFloatValue(const nlohmann::json& value, float& out) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "NaN") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (text == "Infinity") {
            out = std::numeric_limits<float>::infinity();
        } else if (text == "-Infinity") {
            out = -std::numeric_limits<float>::infinity();
        } else {
            return false;
        }
        return true;
    }
    // The type test comes first because get<double> throws on a value that is not a number; the
    // range check is left to TryFloatFromJsonNumber.
    return value.is_number() && DataExtensions::TryFloatFromJsonNumber(value.get<double>(), out);
}

bool ReadIntValue(const nlohmann::json& value, int& out) {
    // The parser keeps non-negative integers as unsigned, and is_number_integer is true for those
    // as well, so this branch has to come first. Read as signed, 18446744073709551615 would turn
    // into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    // Only negative numbers from a parsed file get this far: -2147483648 is accepted and
    // -2147483649 refused. A number written as 1.0 is a float to the parser and matches neither
    // branch.
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

bool SameValue(const engine::PrefValue& a, const engine::PrefValue& b) {
    if (a.Type != b.Type) {
        return false;
    }
    switch (a.Type) {
        case engine::PrefValue::Kind::Int:
            return a.Int == b.Int;
        case engine::PrefValue::Kind::Float:
            // Three ways to be equal: identical bits, equal numbers (0.0 and -0.0 differ in bits)
            // and two NaNs, which never compare equal even when only their payload bits differ.
            // Without the last, a stored NaN could make a successful import look failed.
            return std::memcmp(&a.Float, &b.Float, sizeof(float)) == 0 || a.Float == b.Float ||
                   (std::isnan(a.Float) && std::isnan(b.Float));
        case engine::PrefValue::Kind::String:
            return a.String == b.String;
    }
    return false;
}

}  // namespace

namespace {

// The whole store in the file form; false, with `reason` set, when a key cannot be read back.
bool ExportText(std::string& text, std::string& reason, bool& replacedBadBytes) {
    // The ordered JSON type keeps insertion order, so the file lists the keys in the order Keys()
    // returns them.
    OrderedJson prefs = OrderedJson::object();
    for (const std::string& key : engine::PlayerPrefs::Keys()) {
        const std::optional<engine::PrefValue> value = engine::PlayerPrefs::TryGet(key);
        // One unreadable key stops the whole export; leaving it out would produce a file that
        // looks complete but loses that value when imported.
        if (!value) {
            reason = "the preferences key " + Quoted(key) + " cannot be read back";
            return false;
        }
        OrderedJson entry = OrderedJson::object();
        switch (value->Type) {
            case engine::PrefValue::Kind::Int:
                entry["type"] = "int";
                entry["value"] = value->Int;
                break;
            case engine::PrefValue::Kind::Float:
                entry["type"] = "float";
                entry["value"] = FloatValue(value->Float);
                break;
            case engine::PrefValue::Kind::String:
                entry["type"] = "string";
                entry["value"] = value->String;
                break;
        }
        prefs[key] = std::move(entry);
    }
    OrderedJson root = OrderedJson::object();
    root["version"] = kFormatVersion;
    root["prefs"] = std::move(prefs);
    replacedBadBytes = false;
    // The strict dump runs first because it throws on bytes that are not UTF-8, which is how the
    // replacement gets noticed. Using the replacing dump from the start would give the same text
    // but leave the flag with nothing to go on.
    try {
        text = root.dump(2);
    } catch (const nlohmann::json::type_error&) {
        // Text that is not UTF-8 cannot be JSON; it is written with U+FFFD in place of the bad bytes.
        text = root.dump(2, ' ', false, OrderedJson::error_handler_t::replace);
        replacedBadBytes = true;
    }
    text.push_back('\n');
    return true;
}

namespace fs = std::filesystem;

// Where writing `file` lands: the end of its chain of symbolic links (relative links count from the
// link's folder), so an export writes through a link instead of replacing it.
fs::path FinalTarget(const fs::path& file) {
    fs::path path = file;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target does not exist yet is still
    // followed to that target. The hop limit ends a circle of links such as a -> b -> a.
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hops) {
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) {
            break;
        }
        // For /data/out.json linking to ../kept/s.json this gives /data/../kept/s.json; taken
        // alone, the relative link would count from the process's working folder.
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // equivalent compares the files themselves, so hard links and different spellings of one path
    // match, but it needs existing files. When either is missing, the normalised paths are
    // compared instead.
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        return fs::equivalent(a, b, ec);
    }
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

bool IsTheStore(const fs::path& target) {
    const std::string& store = engine::PlayerPrefs::Path();
    // Without a path there is no store file that an export could overwrite.
    if (store.empty()) {
        return false;
    }
    // The names ending in -wal, -shm and -journal match the companion files SQLite keeps beside a
    // database; overwriting one of them could damage the store as much as overwriting the
    // database.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (SameFile(target, fs::path(store + suffix))) {
            return true;
        }
    }
    return false;
}

// On failure errno is left as the failing write set it, and both callers build their reason from
// it.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take fewer bytes than offered. If 4,096 of 10,000 are taken, the next round
        // starts at offset 4,096 with 5,904 left.
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        // An interrupted call wrote nothing and is repeated. A result of zero counts as failure
        // below, so the loop cannot spin without progress.
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// A device or a pipe is written as it is: it cannot be replaced by a file, and the player asked for it.
bool WriteInPlace(const fs::path& target, const std::string& text, std::string& reason) {
    // Neither creates nor truncates: ExportPrefs comes here only for a target that exists and is
    // not a regular file.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::string("cannot open it for writing: ") + std::strerror(errno);
        return false;
    }
    const bool wrote = WriteAll(fd, text);
    // Saved before close, which may overwrite errno.
    const int writeErrno = errno;
    ::close(fd);
    if (!wrote) {
        reason = std::string("the write failed: ") + std::strerror(writeErrno);
    }
    return wrote;
}

// A regular file (or none yet) is replaced whole: the text goes to a fresh temporary file in the same
// folder, reaches the disk, and is renamed over the target, so the target is never half-written and a
// file of the same name as the temporary one is never touched.
bool ReplaceFile(const fs::path& target, const std::string& text, std::string& reason) {
    // The temporary file shares the target's folder because a rename cannot cross file systems. A
    // bare name has no parent path, so save.json becomes ./.save.json.tmp-XXXXXX.
    std::string pattern = (target.parent_path().empty() ? fs::path(".") : target.parent_path()) /
                          ("." + target.filename().string() + ".tmp-XXXXXX");
    // mkstemp replaces the X characters inside `pattern`, so from here on the string names the
    // real temporary file for the rename and the removal.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        reason = "cannot create a temporary file beside it: " + std::string(std::strerror(errno));
        return false;
    }
    std::error_code ec;
    // mkstemp creates the file readable and writable by the owner alone. The target's present
    // permissions are carried over, or 0644 is used for a new file, so that the rename does not
    // change who can read the export.
    const fs::perms mode = fs::exists(target, ec) ? fs::status(target, ec).permissions()
                                                  : fs::perms::owner_read | fs::perms::owner_write |
                                                        fs::perms::group_read | fs::perms::others_read;
    ::fchmod(fd, static_cast<mode_t>(mode));
    // The sync comes before the rename; otherwise a power loss could leave the target's name on a
    // file whose contents never reached the disk.
    bool done = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!done) {
        reason = std::string("the write failed: ") + std::strerror(errno);
    }
    // close stands on the left so that it runs after a failed write too. It can report a late
    // write error, which becomes the reason only when no earlier one is set.
    if (::close(fd) != 0 && done) {
        done = false;
        reason = std::string("the write failed: ") + std::strerror(errno);
    }
    if (done) {
        // A rename within one file system swaps the name in a single step, so a reader sees either
        // the old file or the new one.
        fs::rename(pattern, target, ec);
        if (ec) {
            done = false;
            reason = "cannot replace it: " + ec.message();
        }
    }
    // Whichever step failed, the target still has its old contents and only the temporary file has
    // to go.
    if (!done) {
        fs::remove(pattern, ec);
    }
    return done;
}

}  // namespace

bool ExportPrefs(const std::string& file, std::string& error) {
    // The checks below look at the resolved path, so a link pointing at the store is refused as
    // well. Messages keep the name the caller gave.
    const fs::path target = FinalTarget(file);
    if (IsTheStore(target)) {
        return Fail(error, file, "that is the preferences store itself; export to another file");
    }
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (fs::is_directory(status)) {
        return Fail(error, file, "it is a folder; name a file to write");
    }

    std::string text;
    std::string reason;
    bool replacedBadBytes = false;
    // The text is complete before the target is opened, so a key that cannot be read leaves an
    // earlier export as it was.
    if (!ExportText(text, reason, replacedBadBytes)) {
        return Fail(error, file, reason + "; nothing was exported");
    }
    if (replacedBadBytes) {
        engine::Debug::LogError("prefs: " + file + ": some stored text is not UTF-8; its bad bytes are written as U+FFFD");
    }
    // A missing target and a regular file both go to ReplaceFile; something like a named pipe goes
    // to WriteInPlace.
    const bool inPlace = fs::exists(status) && !fs::is_regular_file(status);
    if (!(inPlace ? WriteInPlace(target, text, reason) : ReplaceFile(target, text, reason))) {
        return Fail(error, file, reason);
    }
    return true;
}

namespace {

// Text the game itself would read at start-up must be readable by the game's own reader: a save
// store it cannot read would only be put aside again at the next start.
std::string GameCannotRead(const std::vector<std::pair<std::string, engine::PrefValue>>& values) {
    for (const auto& [key, value] : values) {
        // Other keys are accepted on their type and value alone; only the save store's text is
        // read in depth.
        if (key != PlayerProgressLoader::PlayerProgressLoaderKey) {
            continue;
        }
        const std::string where = "prefs." + Quoted(key);
        if (value.Type != engine::PrefValue::Kind::String) {
            return where + ": the save store must be text";
        }
        std::string reason;
        const std::shared_ptr<PlayerData> data = DataExtensions::ToDeserialized<PlayerData>(value.String, &reason);
        if (data == nullptr) {
            return where + ": the game cannot read this save store (" + reason + ")";
        }
        // The progress record is JSON text stored as a string inside the save store, so it needs a
        // second read of its own. A store without the record passes.
        if (const std::string* progress = data->StringDictionary.Find(SaveLoadService::ProgressKey)) {
            if (DataExtensions::ToDeserialized<PlayerProgress>(*progress, &reason) == nullptr) {
                return where + ": the game cannot read its progress record (" + reason + ")";
            }
        }
    }
    // An empty result means no objection, also when the imported values do not include the save
    // store key.
    return {};
}

}  // namespace

bool ImportPrefs(const std::string& file, std::string& error) {
    std::string text;
    std::string reason;
    if (!ReadWholeFile(file, text, reason)) {
        return Fail(error, file, reason + "; nothing was changed");
    }
    return ImportPrefsText(text, file, error);
}

// Nothing is stored until ReplaceAll, which is why the refusals before it can say that nothing was
// changed. `file` serves only as a label in messages; the contents come from `text`.
bool ImportPrefsText(const std::string& text, const std::string& file, std::string& error) {
    std::string reason;
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        std::string what = e.what();
        if (const std::size_t end = what.find("] ");
            !what.empty() && what.front() == '[' && end != std::string::npos) {
            what.erase(0, end + 2);
        }
        return Fail(error, file, "not valid JSON (" + what + "); nothing was changed");
    }
    const std::string unchanged = "; nothing was changed";
    if (!root.is_object()) {
        return Fail(error, file, "expected an object with \"version\" and \"prefs\"" + unchanged);
    }
    const auto version = root.find("version");
    // Both "1" in quotes and 1.0 are refused here, since neither is an integer to the parser.
    if (version == root.end() || !version->is_number_integer()) {
        return Fail(error, file, "version: expected the number 1" + unchanged);
    }
    if (version->get<std::int64_t>() != kFormatVersion) {
        return Fail(error, file,
                    "version: " + version->dump() + " is not a version this game reads (1)" + unchanged);
    }
    const auto prefs = root.find("prefs");
    if (prefs == root.end() || !prefs->is_object()) {
        return Fail(error, file, "prefs: expected an object of keys" + unchanged);
    }

    // Entries are collected first and stored together later, so one bad entry refuses the whole
    // file. A key written twice in the file arrives here once, with its last value.
    std::vector<std::pair<std::string, engine::PrefValue>> values;
    values.reserve(prefs->size());
    for (auto it = prefs->begin(); it != prefs->end(); ++it) {
        const std::string where = "prefs." + Quoted(it.key());
        const nlohmann::json& entry = it.value();
        if (!entry.is_object()) {
            return Fail(error, file, where + ": expected {\"type\":...,\"value\":...}" + unchanged);
        }
        const auto type = entry.find("type");
        const auto value = entry.find("value");
        if (type == entry.end() || !type->is_string()) {
            return Fail(error, file, where + ".type: expected \"int\", \"float\" or \"string\"" + unchanged);
        }
        if (value == entry.end()) {
            return Fail(error, file, where + ".value: missing" + unchanged);
        }
        engine::PrefValue parsed;
        const std::string& kind = type->get_ref<const std::string&>();
        if (kind == "int") {
            parsed.Type = engine::PrefValue::Kind::Int;
            if (!ReadIntValue(*value, parsed.Int)) {
                return Fail(error, file, where + ".value: expected a 32-bit integer" + unchanged);
            }
        } else if (kind == "float") {
            parsed.Type = engine::PrefValue::Kind::Float;
            if (!ReadFloatValue(*value, parsed.Float)) {
                return Fail(error, file,
                            where +
                                ".value: expected a number in float range, \"NaN\", \"Infinity\" or "
                                "\"-Infinity\"" +
                                unchanged);
            }
        } else if (kind == "string") {
            parsed.Type = engine::PrefValue::Kind::String;
            if (!value->is_string()) {
                return Fail(error, file, where + ".value: expected a string" + unchanged);
            }
            parsed.String = value->get<std::string>();
        } else {
            return Fail(
                error, file,
                where + ".type: " + type->dump() + " is not \"int\", \"float\" or \"string\"" + unchanged);
        }
        values.emplace_back(it.key(), std::move(parsed));
    }

    // Runs before the backup, so a refused file does not leave a copy behind.
    if (std::string unreadable = GameCannotRead(values); !unreadable.empty()) {
        return Fail(error, file, unreadable + unchanged);
    }

    // The save being replaced goes aside first, as a file this command can import again.
    std::string current;
    bool replacedBadBytes = false;
    if (!ExportText(current, reason, replacedBadBytes)) {
        return Fail(error, file, "the current save cannot be copied before it is replaced: " + reason + unchanged);
    }
    std::string keptIn;
    // An empty store has nothing worth keeping; `keptIn` then stays empty and the log line below
    // says there was no earlier save.
    if (!engine::PlayerPrefs::Keys().empty()) {
        const std::optional<std::string> kept = SaveBackups::KeepFile(kReplacedSaveName, current);
        // Without a copy the import stops, because ReplaceAll would drop the only version of the
        // current save.
        if (!kept) {
            return Fail(error, file, "no copy of the current save can be written beside it" + unchanged);
        }
        keptIn = *kept;
    }
    if (!engine::PlayerPrefs::ReplaceAll(values)) {
        return Fail(error, file, "the preferences store did not take it (see the line above)" + unchanged);
    }
    engine::Debug::Log("prefs: the save was replaced from " + file +
                       (keptIn.empty() ? std::string(" (there was no earlier save)")
                                       : "; the previous save is kept in " + keptIn));
    engine::PlayerPrefs::Checkpoint();

    // The store logs its own write failures; this says that the import as a whole did not take.
    for (const auto& [key, value] : values) {
        // Values are read back and compared one by one. The store has already been replaced by
        // now, so this message does not claim that nothing was changed.
        const std::optional<engine::PrefValue> stored = engine::PlayerPrefs::TryGet(key);
        if (!stored || !SameValue(*stored, value)) {
            return Fail(error, file,
                        "the preferences store did not take " + Quoted(key) + " (see the lines above)");
        }
    }
    return true;
}

// Reports the store in memory rather than the preferences, so float and string writes still
// waiting to be persisted show up. Before a store exists, Loaded is false and the three maps are
// present but empty.
std::string SaveStoreStateJson() {
    OrderedJson root = OrderedJson::object();
    const PlayerData* data = SaveLoadSystem::Data();
    root["Loaded"] = data != nullptr;
    OrderedJson ints = OrderedJson::object();
    OrderedJson floats = OrderedJson::object();
    OrderedJson strings = OrderedJson::object();
    if (data != nullptr) {
        for (const auto& [key, value] : data->IntDictionary.Entries()) {
            ints[key] = value;
        }
        for (const auto& [key, value] : data->FloatDictionary.Entries()) {
            floats[key] = ReportFloat(value);
        }
        for (const auto& [key, value] : data->StringDictionary.Entries()) {
            strings[key] = value;
        }
    }
    root["IntDictionary"] = std::move(ints);
    root["FloatDictionary"] = std::move(floats);
    root["StringDictionary"] = std::move(strings);

    // Set to null up front so that the field is there in every report. ProgressError is added only
    // when a record is stored but cannot be read.
    root["Progress"] = nullptr;
    if (const std::optional<std::string> text =
            SaveLoadSystem::GetString(SaveLoadService::ProgressKey, std::nullopt)) {
        std::string reason;
        if (auto progress = DataExtensions::ToDeserialized<PlayerProgress>(*text, &reason)) {
            // The record is written out and parsed again so that it nests as an object; inserting
            // the text directly would show it as one escaped string.
            root["Progress"] = OrderedJson::parse(DataExtensions::ToJson(*progress));
        } else {
            root["ProgressError"] = reason;
        }
    }
    // Gives one compact line. Stored text that is not UTF-8 gets replacement characters, where the
    // strict mode would throw and lose the report.
    return root.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace game
