#pragma once
// The player's preferences and progress: int, float and string values by key, kept in one SQLite file
// in the user data directory (<dataDir>/prefs.sqlite3). The game reaches it like a global store.
//
// Contract
// - Main thread only (like engine::Debug, which it logs through).
// - Every value is typed by the key that holds it: GetString on a key set with SetInt returns the
//   default, and so does every other mismatch. A Set of another type replaces the value and its type.
// - Each Set/Delete is its own transaction and is durable when it returns: killing the game at any
//   moment leaves a whole store, holding every write that returned. (A power cut may lose the last
//   writes, never the store.) Save() is only a flush point for callers that want to say where one is.
// - The file is checked when opened (PRAGMA quick_check), before anything is written to it. A damaged
//   or unreadable file (cut short, overwritten, not a database at all) is never written into: what a
//   table scan can still read is kept, the file and its write-ahead log are moved aside under a dated
//   name (prefs-damaged-YYYYMMDD-HHMMSS.sqlite3, beside it), a fresh store at the usual place receives
//   the rows, one error line says so, and saving goes on at once. TakeRecoveryNotice() then holds the
//   sentence to show the player.
// - Nothing throws and nothing crashes: a store that cannot be opened (locked by another process,
//   read-only, no such directory, or damaged and impossible to move aside) logs one error naming the
//   path and the reason and the game runs on an in-memory store for the rest of the run; a write that fails later logs an error with
//   its key and the value is lost; a read that fails returns the default.
// - Calls made before Open(), or after Close(), run on a fresh in-memory store that is not kept.
// - Costs (bench_prefs, Release, ext4): a SetString of 64 KB takes about 0.08 ms (p99 0.15 ms), of
//   4 KB about 0.02 ms; reading either back is under 0.01 ms. The store never checkpoints by itself
//   during play (that is what made the rare 10x-slow write); the game calls Checkpoint() where a
//   pause cannot be seen. Open() and Close() checkpoint too.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One stored value with its type, as read back for export or inspection.
struct PrefValue {
    enum class Kind { Int, Float, String };

    Kind Type = Kind::Int;
    int Int = 0;         // set when Type is Int
    float Float = 0.0f;  // set when Type is Float
    std::string String;  // set when Type is String

    bool operator==(const PrefValue&) const = default;
};

class PlayerPrefs {
public:
    // Opens, or creates, <dataDir>/prefs.sqlite3, creating dataDir (and its parents) when missing, and
    // closes whatever store was open. Returns false when the file could not be used; the store then runs
    // in memory (see the contract above). Recovers and checkpoints what a killed run left behind.
    static bool Open(const std::string& dataDir);
    // Replaces the current store with an empty in-memory one (for tests).
    static void OpenInMemory();
    // Checkpoints and closes the current store. Safe to call when nothing is open.
    static void Close();

    static bool IsInMemory();
    // The file the store lives in; empty when it runs in memory.
    static const std::string& Path();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    // NaN and infinities are kept as they are.
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    // Any bytes, any length (UTF-8 expected, not checked).
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Every key in byte order.
    static std::vector<std::string> Keys();
    // The key's value and type; nullopt when the key is absent or its stored value is unreadable.
    static std::optional<PrefValue> TryGet(const std::string& key);

    // Replaces the whole store with `values` in one transaction: afterwards it holds exactly those keys,
    // or, when anything fails (a full disk, a kill mid-way), exactly what it held before. False, with
    // the error logged, when it did not take. Later entries win over earlier ones with the same key.
    static bool ReplaceAll(const std::vector<std::pair<std::string, PrefValue>>& values);

    // The key's stored value as text whatever its kind, including one that does not fit its kind (for
    // keeping a copy of what cannot be read); nullopt when the key is absent.
    static std::optional<std::string> RawValueText(const std::string& key);

    // The sentence for the player after Open() moved a damaged file aside, handed out once (then
    // nullopt until the next recovery), so whatever shows it shows it once.
    static std::optional<std::string> TakeRecoveryNotice();

    // All writes are already durable; kept as the place where a caller says "progress is saved".
    static void Save();
    // Copies the write-ahead log back into the database file without waiting on anyone (a PASSIVE
    // checkpoint). Costs in proportion to what was written since the last one (about 17 ms after 256
    // saves of 64 KB): call it behind the loading curtain or at a pause, never mid-run. No-op in memory.
    static void Checkpoint();
};

}  // namespace engine
