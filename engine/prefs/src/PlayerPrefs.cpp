#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Debug.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// PRAGMA quick_check, before anything writes to the file: a plain open does not notice a file that
// was cut short or overwritten (lookups by key then miss rows a table scan still sees). Returns
// SQLITE_OK with `damage` empty for a sound file, SQLITE_OK with `damage` saying what is wrong for a
// damaged one, or the error (a lock, say) that kept the check from running.
int CheckFile(sqlite3* db, std::string& damage) {
    sqlite3_stmt* check = nullptr;
    int rc = Prepare(db, "PRAGMA quick_check(1)", &check);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(check, 0);
            const std::string verdict = text != nullptr ? reinterpret_cast<const char*>(text) : "";
            if (verdict != "ok") {
                damage = "the integrity check reports: " + verdict;
            }
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(check);
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
        damage = Reason(db, rc);
        return SQLITE_OK;
    }
    if (rc == SQLITE_OK && damage.empty()) {
        // A file cut inside its last page still passes the check, with the end of that page read as
        // zeros: values there come back changed. SQLite only ever writes whole pages.
        std::error_code ec;
        const char* file = sqlite3_db_filename(db, "main");
        const std::uintmax_t size = file != nullptr ? std::filesystem::file_size(file, ec) : 0;
        sqlite3_stmt* pageSize = nullptr;
        std::uintmax_t page = 0;
        if (!ec && Prepare(db, "PRAGMA page_size", &pageSize) == SQLITE_OK && sqlite3_step(pageSize) == SQLITE_ROW) {
            page = static_cast<std::uintmax_t>(sqlite3_column_int64(pageSize, 0));
        }
        sqlite3_finalize(pageSize);
        if (page > 0 && size % page != 0) {
            damage = "the file ends inside a page (" + std::to_string(size) + " bytes, pages of " +
                     std::to_string(page) + "): it was cut short";
        }
    }
    return rc;
}

// Settings that make a file on disk fit to hold progress. Returns the first failing result code and
// leaves the reason for the log line in `reason`; a damaged file returns SQLITE_CORRUPT with what is
// wrong in `damage`, untouched.
int ConfigureFile(Store& store, std::string& reason, std::string& damage) {
    sqlite3* db = store.Db;
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // The file sits in a user-writable directory: never let its schema run anything or be rewritten.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "the file is read-only";
        return SQLITE_READONLY;
    }

    int checked = CheckFile(db, damage);
    if (checked != SQLITE_OK) {
        reason = Reason(db, checked);
        return checked;
    }
    if (!damage.empty()) {
        // Closing the last connection would fold the write-ahead log into the file: not into this one.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        reason = damage;
        return SQLITE_CORRUPT;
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

int StepUpsert(Store& store, const std::string& key, int kind, auto bindValue) {
    StatementUse use(store.Upsert);
    int rc = BindText(store.Upsert, 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_bind_int(store.Upsert, 2, kind);
    }
    if (rc == SQLITE_OK) {
        rc = bindValue(store.Upsert, 3);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(store.Upsert);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void Write(const std::string& key, int kind, auto bindValue) {
    Store* store = Ready();
    if (store == nullptr) {
        return;
    }
    if (int rc = StepUpsert(*store, key, kind, bindValue); rc != SQLITE_OK) {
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


std::optional<std::string>& PendingNotice() {
    static std::optional<std::string> notice;
    return notice;
}

// One row as SQLite holds it, whatever its kind says, so a damaged store's rows move over unchanged.
struct RawRow {
    std::string Key;
    int Kind = 0;
    int Storage = SQLITE_NULL;
    sqlite3_int64 Int = 0;
    double Real = 0.0;
    std::string Bytes;
};

// Every row a full table scan still reaches, in the table's order (so of two rows under one key the
// later, newer one wins when they are written again). Stops quietly at the first damaged page. Reads
// through a read-only connection of its own: with writable_schema on (for reading only), SQLite
// reads a file shorter than its header says instead of refusing it whole.
std::vector<RawRow> ScanRows(const std::string& path) {
    std::vector<RawRow> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return rows;
    }
    Exec(db, "PRAGMA writable_schema=ON");
    sqlite3_stmt* scan = nullptr;
    if (Prepare(db, "SELECT key, kind, value FROM prefs NOT INDEXED", &scan) == SQLITE_OK) {
        while (sqlite3_step(scan) == SQLITE_ROW) {
            // A row no write of ours can make (no key, an unknown kind) is debris of the damage.
            const int kind = sqlite3_column_int(scan, 1);
            if (sqlite3_column_type(scan, 0) != SQLITE_TEXT || sqlite3_column_type(scan, 1) != SQLITE_INTEGER ||
                kind < kStoredInt || kind > kStoredString) {
                continue;
            }
            RawRow row;
            if (const unsigned char* key = sqlite3_column_text(scan, 0)) {
                row.Key.assign(reinterpret_cast<const char*>(key), static_cast<std::size_t>(sqlite3_column_bytes(scan, 0)));
            }
            row.Kind = sqlite3_column_int(scan, 1);
            row.Storage = sqlite3_column_type(scan, 2);
            if (row.Storage == SQLITE_INTEGER) {
                row.Int = sqlite3_column_int64(scan, 2);
            } else if (row.Storage == SQLITE_FLOAT) {
                row.Real = sqlite3_column_double(scan, 2);
            } else if (row.Storage == SQLITE_TEXT || row.Storage == SQLITE_BLOB) {
                const void* bytes = row.Storage == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(scan, 2))
                                                               : sqlite3_column_blob(scan, 2);
                if (bytes != nullptr) {
                    row.Bytes.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(scan, 2)));
                }
            }
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(scan);
    sqlite3_close_v2(db);
    return rows;
}

int BindRawValue(sqlite3_stmt* statement, int index, const RawRow& row) {
    switch (row.Storage) {
        case SQLITE_INTEGER:
            return sqlite3_bind_int64(statement, index, row.Int);
        case SQLITE_FLOAT:
            return sqlite3_bind_double(statement, index, row.Real);
        case SQLITE_TEXT:
            return BindText(statement, index, row.Bytes);
        case SQLITE_BLOB:
            return sqlite3_bind_blob64(statement, index, row.Bytes.data(), row.Bytes.size(), SQLITE_STATIC);
        default:
            return sqlite3_bind_null(statement, index);
    }
}

// Runs `writes` inside one transaction on the store: all of it is kept, or, when any write fails, none.
template <class Writes>
bool InOneTransaction(Store& store, const std::string& what, Writes writes) {
    int rc = Exec(store.Db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        rc = writes();
    }
    if (rc == SQLITE_OK) {
        rc = Exec(store.Db, "COMMIT");
    }
    if (rc != SQLITE_OK) {
        LogWriteError(store, what, rc);
        Exec(store.Db, "ROLLBACK");
        return false;
    }
    return true;
}

std::string DamagedName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path dir = file.parent_path();
    const std::string stem = file.stem().string() + "-damaged-" + stamp;
    std::filesystem::path aside = dir / (stem + file.extension().string());
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
        aside = dir / (stem + "-" + std::to_string(n) + file.extension().string());
    }
    return aside.string();
}

// The rows of a damaged file, read from a scratch copy cut back to whole pages: SQLite reads a page
// that the cut ended inside as zeros past the end, which would bring its values back changed.
std::vector<RawRow> SalvageRows(const std::string& damagedFile) {
    namespace fs = std::filesystem;
    std::ifstream in(damagedFile, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 100) {
        const auto byteAt = [&bytes](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
        const unsigned field = byteAt(16) << 8 | byteAt(17);
        const std::size_t page = field == 1 ? 65536 : field;
        if (page >= 512 && (page & (page - 1)) == 0) {
            bytes.resize(bytes.size() - bytes.size() % page);
        }
    }
    const std::string scratch = damagedFile + ".salvage";
    std::error_code ec;
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    if (fs::exists(damagedFile + "-wal", ec)) {
        fs::copy_file(damagedFile + "-wal", scratch + "-wal", fs::copy_options::overwrite_existing, ec);
    }
    std::vector<RawRow> rows = ScanRows(scratch);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(scratch + suffix, ec);
    }
    return rows;
}

// The file failed its check: move the file (and its write-ahead log) aside under a dated name, read
// what can still be read from the copy, and start a fresh store at the same place holding those rows.
// Nothing is written into the damaged file. Returns false, with `reason` set, when the file cannot be
// moved or the fresh one cannot be made; the caller then runs in memory.
bool RecoverDamagedFile(Store& store, const std::string& path, const std::string& damage, std::string& reason) {
    store.Release();

    namespace fs = std::filesystem;
    const std::string aside = DamagedName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        reason = damage + ", and it cannot be moved aside to " + aside + " (" + ec.message() + ")";
        return false;
    }
    // The log may hold the newest rows, so it goes with the file; the shared-memory index is rebuilt
    // from them by whoever opens the copy, and an empty log holds nothing.
    std::error_code ignored;
    if (fs::exists(path + "-wal", ignored) && fs::file_size(path + "-wal", ignored) > 0) {
        fs::rename(path + "-wal", aside + "-wal", ignored);
    }
    fs::remove(path + "-wal", ignored);
    fs::remove(path + "-shm", ignored);
    const std::vector<RawRow> rows = SalvageRows(aside);

    store.Path = path;
    int rc = sqlite3_open_v2(path.c_str(), &store.Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    std::string freshDamage;
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(store.Db, 1);
        rc = ConfigureFile(store, reason, freshDamage);
    } else {
        reason = Reason(store.Db, rc);
    }
    if (rc != SQLITE_OK) {
        reason = damage + "; it was moved aside to " + aside + ", but a fresh store cannot be made: " + reason;
        return false;
    }
    const bool carried = InOneTransaction(store, "carry the readable values into the fresh store", [&] {
        for (const RawRow& row : rows) {
            int step = StepUpsert(store, row.Key, row.Kind,
                                  [&row](sqlite3_stmt* s, int i) { return BindRawValue(s, i, row); });
            if (step != SQLITE_OK) {
                return step;
            }
        }
        return SQLITE_OK;
    });
    Debug::LogError("prefs: " + path + " was damaged (" + damage + "); the file is kept as " + aside + " and " +
                    (carried ? std::to_string(rows.size()) : std::string("none of the")) +
                    " readable values were carried into a fresh store, which saves as usual");
    PendingNotice() = "Your save file was damaged. A copy was kept as " + aside + ", and " +
                      (carried ? "everything that could still be read" : "nothing that could be read") +
                      " was restored.";
    return true;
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
            std::string damage;
            ConfigureFile(store, reason, damage);
            if (!damage.empty() && RecoverDamagedFile(store, path, damage, reason)) {
                reason.clear();
            }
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

bool PlayerPrefs::ReplaceAll(const std::vector<std::pair<std::string, PrefValue>>& values) {
    Store* store = Ready();
    if (store == nullptr) {
        return false;
    }
    return InOneTransaction(*store, "replace the whole store", [&] {
        int rc = SQLITE_OK;
        {
            StatementUse use(store->DeleteAll);
            if (int step = sqlite3_step(store->DeleteAll); step != SQLITE_DONE) {
                rc = step;
            }
        }
        for (const auto& entry : values) {
            // Named, not a structured binding: clang before 16 cannot capture those in the lambdas.
            const std::string& key = entry.first;
            const PrefValue& value = entry.second;
            if (rc != SQLITE_OK) {
                break;
            }
            switch (value.Type) {
                case PrefValue::Kind::Int:
                    rc = StepUpsert(*store, key, kStoredInt,
                                    [&value](sqlite3_stmt* s, int i) { return sqlite3_bind_int(s, i, value.Int); });
                    break;
                case PrefValue::Kind::Float:
                    rc = StepUpsert(*store, key, kStoredFloat,
                                    [&value](sqlite3_stmt* s, int i) { return sqlite3_bind_double(s, i, value.Float); });
                    break;
                case PrefValue::Kind::String:
                    rc = StepUpsert(*store, key, kStoredString,
                                    [&value](sqlite3_stmt* s, int i) { return BindText(s, i, value.String); });
                    break;
            }
        }
        return rc;
    });
}

std::optional<std::string> PlayerPrefs::RawValueText(const std::string& key) {
    Store* store = Ready();
    if (store == nullptr) {
        return std::nullopt;
    }
    StatementUse use(store->Select);
    if (BindText(store->Select, 1, key) != SQLITE_OK || sqlite3_step(store->Select) != SQLITE_ROW) {
        return std::nullopt;
    }
    const unsigned char* text = sqlite3_column_text(store->Select, 1);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                         static_cast<std::size_t>(sqlite3_column_bytes(store->Select, 1)))
                           : std::string();
}

std::optional<std::string> PlayerPrefs::TakeRecoveryNotice() {
    std::optional<std::string> notice = std::move(PendingNotice());
    PendingNotice().reset();
    return notice;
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
