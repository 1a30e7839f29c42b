#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Debug.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite3";
constexpr const char* kInMemoryNote = "running on an in-memory store; progress will not be kept";

// Long enough to ride out another copy of the game finishing its exit checkpoint; short enough that a
// store held by someone else costs one short stall, not a frozen game.
constexpr int kBusyTimeoutMs = 100;

// The kind column: values are typed by key, and the storage class alone cannot say Float for a NaN
// (SQLite stores a NaN as NULL).
enum StoredKind : int { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";

struct Store {
    sqlite3* Db = nullptr;
    std::string Path;  // empty in memory
    sqlite3_stmt* Upsert = nullptr;
    sqlite3_stmt* Select = nullptr;
    sqlite3_stmt* Exists = nullptr;
    sqlite3_stmt* Delete = nullptr;
    sqlite3_stmt* DeleteAll = nullptr;
    sqlite3_stmt* Keys = nullptr;

    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    // Runs at process exit when the game never called Close(); Debug may already be gone, so it
    // stays quiet. Nothing is at stake: every write is already in the log.
    ~Store() { Release(); }

    void Release() {
        for (sqlite3_stmt** statement : {&Upsert, &Select, &Exists, &Delete, &DeleteAll, &Keys}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
        sqlite3_close_v2(Db);
        Db = nullptr;
        Path.clear();
    }
};

Store& Current() {
    static Store store;
    return store;
}

// Puts a cached statement back for its next use and drops the bound pointers, which are only
// borrowed (SQLITE_STATIC) for the duration of one step.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

std::string Reason(sqlite3* db, int rc) {
    int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return "the database is locked by another process";
    }
    if (rc == SQLITE_READONLY_DIRECTORY || rc == SQLITE_READONLY_CANTINIT) {
        // The write-ahead log and its index live next to the file.
        return "the directory is not writable, so the write-ahead log cannot be created";
    }
    std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    int systemError = db != nullptr ? sqlite3_system_errno(db) : 0;
    if (systemError != 0 && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR ||
                             primary == SQLITE_FULL || primary == SQLITE_PERM)) {
        reason += " (" + std::string(std::strerror(systemError)) + ")";
    }
    return reason;
}

// SQLite's CANTOPEN says only "unable to open database file", and the errno it keeps is that of its
// last retry (often a read-only attempt on a file that was never created), so look for ourselves.
std::string DescribeCantOpen(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file(path);
    if (std::filesystem::is_directory(file, error)) {
        return "the path is a directory";
    }
    if (std::filesystem::exists(file, error)) {
        if (access(path.c_str(), R_OK | W_OK) != 0) {
            return "cannot read and write the file (" + std::string(std::strerror(errno)) + ")";
        }
    } else {
        const std::string dir = file.parent_path().string();
        if (access(dir.c_str(), W_OK | X_OK) != 0) {
            return "cannot create the file in " + dir + " (" + std::string(std::strerror(errno)) + ")";
        }
    }
    return "unable to open the file";
}

std::string Where(const Store& store) {
    return store.Path.empty() ? "the in-memory store" : store.Path;
}

// Keys come from game code, but a log line should stay one readable line.
std::string Quoted(const std::string& key) {
    constexpr std::size_t kMaxShown = 80;
    if (key.size() <= kMaxShown) {
        return "'" + key + "'";
    }
    return "'" + key.substr(0, kMaxShown) + "...'";
}

void LogWriteError(const Store& store, const std::string& what, int rc) {
    Debug::LogError("prefs: cannot " + what + " in " + Where(store) + ": " + Reason(store.Db, rc));
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

int Prepare(sqlite3* db, const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Schema and cached statements, shared by the file and the in-memory store.
int PrepareStore(Store& store) {
    int rc = Exec(store.Db, kSchemaSql);
    if (rc != SQLITE_OK) {
        return rc;
    }
    struct Wanted {
        sqlite3_stmt** Statement;
        const char* Sql;
    };
    const Wanted wanted[] = {
        {&store.Upsert, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&store.Select, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&store.Exists, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&store.Delete, "DELETE FROM prefs WHERE key = ?1"},
        {&store.DeleteAll, "DELETE FROM prefs"},
        {&store.Keys, "SELECT key FROM prefs ORDER BY key"},
    };
    for (const Wanted& w : wanted) {
        rc = Prepare(store.Db, w.Sql, w.Statement);
        if (rc != SQLITE_OK) {
            return rc;
        }
    }
    return SQLITE_OK;
}

// Settings that make a file on disk fit to hold progress. Returns the first failing result code and
// leaves the reason for the log line in `reason`.
int ConfigureFile(Store& store, std::string& reason) {
    sqlite3* db = store.Db;
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // The file sits in a user-writable directory: never let its schema run anything or be rewritten.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "the file is read-only";
        return SQLITE_READONLY;
    }

    // The first statement that reads the header: a corrupt file or a lock shows up here.
    sqlite3_stmt* journal = nullptr;
    int rc = Prepare(db, "PRAGMA journal_mode=WAL", &journal);
    std::string mode;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(journal);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(journal, 0);
            mode = text != nullptr ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) {
        reason = Reason(db, rc);
        sqlite3_finalize(journal);
        return rc;
    }
    sqlite3_finalize(journal);
    if (mode != "wal") {
        // Some file systems cannot share the log's index; the rollback journal is still whole after a
        // kill, only slower.
        Debug::Log("prefs: " + store.Path + " cannot use write-ahead logging here (journal mode " + mode +
                   "); writes stay safe but are slower");
    }

    // NORMAL: a kill loses nothing that returned, a power cut may lose the last writes but never
    // the store. No automatic checkpoint: that was the 10x-slow write, now done by Checkpoint().
    // No journal_size_limit either: it cuts the log back on the first write after a checkpoint,
    // which then takes milliseconds in play. The log keeps its largest size for the run instead,
    // and goes away at Close() (or, after a kill, at the next Open()).
    rc = Exec(db, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0");
    if (rc == SQLITE_OK) {
        rc = PrepareStore(store);
    }
    // A writer holding the file in WAL mode does not stop the reads above; taking the write lock once
    // is what finds a store held by another process.
    if (rc == SQLITE_OK) {
        rc = Exec(db, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) {
            rc = Exec(db, "COMMIT");
        }
    }
    if (rc != SQLITE_OK) {
        reason = Reason(db, rc);
        return rc;
    }
    // What a killed run left in the log goes back into the file now, behind the loading curtain, and
    // the log starts again from nothing. Busy (someone reading) only means it waits for next time.
    sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return SQLITE_OK;
}

bool OpenMemoryStore() {
    Store& store = Current();
    store.Release();
    int rc = sqlite3_open_v2(":memory:", &store.Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        rc = PrepareStore(store);
    }
    if (rc != SQLITE_OK) {
        Debug::LogError("prefs: cannot create the in-memory store: " + Reason(store.Db, rc) +
                        "; preferences are not kept at all");
        store.Release();
        return false;
    }
    return true;
}

// The store every call works on: an in-memory one until Open() says otherwise.
Store* Ready() {
    Store& store = Current();
    if (store.Db == nullptr && !OpenMemoryStore()) {
        return nullptr;
    }
    return &store;
}

void Write(const std::string& key, int kind, auto bindValue) {
    Store* store = Ready();
    if (store == nullptr) {
        return;
    }
    sqlite3_stmt* statement = store->Upsert;
    StatementUse use(statement);
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_bind_int(statement, 2, kind);
    }
    if (rc == SQLITE_OK) {
        rc = bindValue(statement, 3);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
    }
    if (rc != SQLITE_DONE) {
        LogWriteError(*store, "save key " + Quoted(key), rc);
    }
}

// Reads the row's value as its kind says; a value that does not fit the kind (the file was edited, or
// written by something else) is reported and treated as absent.
std::optional<PrefValue> ReadRow(const Store& store, const std::string& key, sqlite3_stmt* row) {
    int kind = sqlite3_column_int(row, 0);
    int storage = sqlite3_column_type(row, 1);
    PrefValue value;
    bool readable = false;
    switch (kind) {
        case kStoredInt:
            if (storage == SQLITE_INTEGER) {
                sqlite3_int64 stored = sqlite3_column_int64(row, 1);
                readable = stored >= INT_MIN && stored <= INT_MAX;
                value.Type = PrefValue::Kind::Int;
                value.Int = static_cast<int>(stored);
            }
            break;
        case kStoredFloat:
            if (storage == SQLITE_NULL) {
                readable = true;
                value.Type = PrefValue::Kind::Float;
                value.Float = std::numeric_limits<float>::quiet_NaN();
            } else if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
                double stored = sqlite3_column_double(row, 1);
                readable = !std::isfinite(stored) || std::fabs(stored) <= FLT_MAX;
                value.Type = PrefValue::Kind::Float;
                value.Float = readable ? static_cast<float>(stored) : 0.0f;
            }
            break;
        case kStoredString:
            if (storage == SQLITE_TEXT || storage == SQLITE_BLOB) {
                const void* bytes = storage == SQLITE_TEXT
                                        ? static_cast<const void*>(sqlite3_column_text(row, 1))
                                        : sqlite3_column_blob(row, 1);
                int size = sqlite3_column_bytes(row, 1);
                readable = true;
                value.Type = PrefValue::Kind::String;
                if (bytes != nullptr && size > 0) {
                    value.String.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
                }
            }
            break;
        default:
            break;
    }
    if (!readable) {
        Debug::LogError("prefs: key " + Quoted(key) + " in " + Where(store) +
                        " holds a value that does not fit its kind; using the default");
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& dataDir) {
    Close();
    Store& store = Current();
    const std::filesystem::path file = std::filesystem::path(dataDir) / kFileName;
    const std::string path = file.string();

    std::string reason;
    if (dataDir.empty()) {
        reason = "no data directory was given";
    } else {
        std::error_code error;
        std::filesystem::create_directories(dataDir, error);
        if (error) {
            reason = "cannot create the directory " + dataDir + " (" + error.message() + ")";
        }
    }
    if (reason.empty()) {
        store.Path = path;
        int rc = sqlite3_open_v2(path.c_str(), &store.Db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if ((rc & 0xff) == SQLITE_CANTOPEN) {
            reason = DescribeCantOpen(path);
        } else if (rc != SQLITE_OK) {
            reason = Reason(store.Db, rc);
        } else {
            sqlite3_extended_result_codes(store.Db, 1);
            ConfigureFile(store, reason);
        }
    }
    if (!reason.empty()) {
        Debug::LogError("prefs: cannot use " + (dataDir.empty() ? std::string("a data directory") : path) +
                        ": " + reason + "; " + kInMemoryNote);
        OpenMemoryStore();
        return false;
    }
    Debug::Log("prefs: using " + path);
    return true;
}

void PlayerPrefs::OpenInMemory() {
    Close();
    OpenMemoryStore();
}

void PlayerPrefs::Close() {
    Store& store = Current();
    if (store.Db == nullptr) {
        return;
    }
    Checkpoint();
    store.Release();
}

bool PlayerPrefs::IsInMemory() {
    return Current().Path.empty();
}

const std::string& PlayerPrefs::Path() {
    return Current().Path;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Write(key, kStoredInt, [value](sqlite3_stmt* s, int i) { return sqlite3_bind_int(s, i, value); });
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    std::optional<PrefValue> value = TryGet(key);
    return value && value->Type == PrefValue::Kind::Int ? value->Int : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Write(key, kStoredFloat, [value](sqlite3_stmt* s, int i) { return sqlite3_bind_double(s, i, value); });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    std::optional<PrefValue> value = TryGet(key);
    return value && value->Type == PrefValue::Kind::Float ? value->Float : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Write(key, kStoredString, [&value](sqlite3_stmt* s, int i) { return BindText(s, i, value); });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::optional<PrefValue> value = TryGet(key);
    return value && value->Type == PrefValue::Kind::String ? std::move(value->String) : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Store* store = Ready();
    if (store == nullptr) {
        return false;
    }
    StatementUse use(store->Exists);
    int rc = BindText(store->Exists, 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(store->Exists);
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Debug::LogError("prefs: cannot look up key " + Quoted(key) + " in " + Where(*store) + ": " +
                        Reason(store->Db, rc));
    }
    return rc == SQLITE_ROW;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store* store = Ready();
    if (store == nullptr) {
        return;
    }
    StatementUse use(store->Delete);
    int rc = BindText(store->Delete, 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(store->Delete);
    }
    if (rc != SQLITE_DONE) {
        LogWriteError(*store, "delete key " + Quoted(key), rc);
    }
}

void PlayerPrefs::DeleteAll() {
    Store* store = Ready();
    if (store == nullptr) {
        return;
    }
    StatementUse use(store->DeleteAll);
    int rc = sqlite3_step(store->DeleteAll);
    if (rc != SQLITE_DONE) {
        LogWriteError(*store, "delete all keys", rc);
    }
}

std::vector<std::string> PlayerPrefs::Keys() {
    std::vector<std::string> keys;
    Store* store = Ready();
    if (store == nullptr) {
        return keys;
    }
    StatementUse use(store->Keys);
    int rc;
    while ((rc = sqlite3_step(store->Keys)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(store->Keys, 0);
        int size = sqlite3_column_bytes(store->Keys, 0);
        keys.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "",
                          static_cast<std::size_t>(size));
    }
    if (rc != SQLITE_DONE) {
        Debug::LogError("prefs: cannot list the keys in " + Where(*store) + ": " + Reason(store->Db, rc));
    }
    return keys;
}

std::optional<PrefValue> PlayerPrefs::TryGet(const std::string& key) {
    Store* store = Ready();
    if (store == nullptr) {
        return std::nullopt;
    }
    StatementUse use(store->Select);
    int rc = BindText(store->Select, 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(store->Select);
    }
    if (rc == SQLITE_ROW) {
        return ReadRow(*store, key, store->Select);
    }
    if (rc != SQLITE_DONE) {
        Debug::LogError("prefs: cannot read key " + Quoted(key) + " from " + Where(*store) + ": " +
                        Reason(store->Db, rc));
    }
    return std::nullopt;
}

void PlayerPrefs::Save() {}

void PlayerPrefs::Checkpoint() {
    Store& store = Current();
    if (store.Db == nullptr || store.Path.empty()) {
        return;
    }
    int rc = sqlite3_wal_checkpoint_v2(store.Db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy means a reader elsewhere still needs the log; the rest goes next time.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
        Debug::LogError("prefs: cannot checkpoint " + store.Path + ": " + Reason(store.Db, rc));
    }
}

}  // namespace engine
