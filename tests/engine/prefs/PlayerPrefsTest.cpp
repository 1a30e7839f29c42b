/*
 * Runs the PlayerPrefs store against real SQLite files in a throwaway directory and checks what
 * survives closing, damage, locks, bad permissions and a killed process. PlayerPrefs is one store
 * shared by the whole process, so the fixture closes it before and after each test. The usual path
 * is to write through the setters, close, change the files or their surroundings, open again, then
 * compare values and log lines. RawDb plays the second process on the same file. A LogCapture has
 * to exist before the call whose lines it is to count, which is why captures are declared in the
 * middle of tests.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "support/FileText.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <vector>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A second, plain connection to the store file: what another process (or a curious player with the
// sqlite3 shell) would see.
class RawDb {
public:
    // CREATE makes a missing file but not a missing directory, so the directory has to be there
    // first.
    explicit RawDb(const fs::path& path) {
        sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    // Closing rolls back a transaction left open, which is how the lock test lets go of the store.
    // Closing a null handle does nothing.
    ~RawDb() { sqlite3_close(_db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Runs several statements separated by semicolons, stops at the first that fails and returns
    // its result code.
    int Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }

    // The first column of the first row, or "<error>" when the statement fails.
    std::string Text(const char* sql) {
        // Stays null when preparing fails, and finalizing null does nothing, so every path can
        // share the one finalize below.
        sqlite3_stmt* statement = nullptr;
        // A statement that yields no row also leaves this marker in place, so an empty result and
        // a failure look the same to the caller.
        std::string result = "<error>";
        if (sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // The text belongs to the statement and dies with it, so it is copied before the
            // finalize. A NULL column gives a null pointer, which std::string must not be built
            // from.
            result = text != nullptr ? reinterpret_cast<const char*>(text) : "<null>";
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* _db = nullptr;
};

using peakrun::testing::ReadWholeFile;

// Replaces the whole file. Binary mode and an explicit length keep zero bytes and line ends as
// they are, so the bytes read back compare equal.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Deterministic text whose length and content both depend on n, so a torn or mixed-up write shows.
std::string Payload(int n) {
    // Lengths run from 1 to 12000 and jump about: n = 1 gives 978, n = 12 gives 11725, n = 13
    // gives 702. Neighbouring writes thus take up different numbers of pages.
    std::string text(static_cast<std::size_t>(n * 977 % 12000 + 1), ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The alphabet starts at a letter picked by n: n = 1 begins "bcd", n = 25 begins "zab".
        text[i] = static_cast<char>('a' + (static_cast<std::size_t>(n) + i) % 26);
    }
    return text;
}

// The key the killed writer stores its n-th value under. (Appending, not "v" + ...: GCC 12 warns
// wrongly about the operator+ form under -O2.)
std::string ValueKey(int n) {
    std::string key = "v";
    key += std::to_string(n);
    return key;
}

// The effective user is the one that file permission checks go by.
bool IsRoot() {
    return geteuid() == 0;
}

// Every captured line, for failure messages.
std::string Joined(const LogCapture& log) {
    std::string text;
    for (const LogLine& line : log.Lines()) {
        text += (line.IsError ? "error: " : "") + line.Text + "\n";
    }
    return text;
}

// Sends a table entry through the public setter of its kind, so tests can list mixed values and
// still go the way a game does.
void Set(const std::string& key, const PrefValue& value) {
    switch (value.Type) {
        case PrefValue::Kind::Int:
            PlayerPrefs::SetInt(key, value.Int);
            break;
        case PrefValue::Kind::Float:
            PlayerPrefs::SetFloat(key, value.Float);
            break;
        case PrefValue::Kind::String:
            PlayerPrefs::SetString(key, value.String);
            break;
    }
}

// These three builders leave the fields of the other kinds at zero or empty, so an expected value
// carries nothing left over.
PrefValue IntPref(int v) {
    return {PrefValue::Kind::Int, v, 0.0f, ""};
}
PrefValue FloatPref(float v) {
    return {PrefValue::Kind::Float, 0, v, ""};
}
PrefValue StringPref(std::string v) {
    return {PrefValue::Kind::String, 0, 0.0f, std::move(v)};
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An earlier test may have left the shared store open on its own directory, or in memory;
        // this one must not inherit it.
        PlayerPrefs::Close();
        std::string pattern = (fs::temp_directory_path() / "peakrun-prefs-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so the string it was given is
        // afterwards the path of the new directory.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _root = pattern;
        // Not created here: Open has to make the directory itself, and the place tests put other
        // things at this path.
        _dataDir = _root / "data";
    }

    void TearDown() override {
        // Goes before the removal, so that no connection is left on files that are about to
        // vanish.
        PlayerPrefs::Close();
        // Tests take permissions away; give them back so the tree can go.
        std::error_code error;
        // The root comes first, because nothing inside it can be reached while its own permissions
        // are missing. The error code overloads keep a path that was never made from throwing.
        for (const fs::path& dir : {_root, _dataDir}) {
            fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, error);
        }
        fs::permissions(StorePath(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                        error);
        fs::remove_all(_root, error);
    }

    fs::path StorePath() const { return _dataDir / "prefs.sqlite3"; }
    fs::path WalPath() const { return _dataDir / "prefs.sqlite3-wal"; }

    // Expects the one error an unusable store gives, and a working in-memory store after it.
    void ExpectMemoryFallback(const LogCapture& log, const std::string& reasonFragment) {
        SCOPED_TRACE(Joined(log));
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_TRUE(log.ContainsError(StorePath().string())) << "the error names the file";
        EXPECT_TRUE(log.ContainsError(reasonFragment)) << "the error says why: " << reasonFragment;
        EXPECT_TRUE(log.Contains("running on an in-memory store; progress will not be kept"));
        EXPECT_TRUE(PlayerPrefs::IsInMemory());
        EXPECT_EQ(PlayerPrefs::Path(), "");
        PlayerPrefs::SetInt("coins", 3);
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    }

    LogCapture _quiet;  // the store's lines are expected; tests assert on them through their own captures
    // Parent of the data directory. Files the store should not see go here, and one place test
    // takes its write permission away.
    fs::path _root;
    fs::path _dataDir;
};

TEST_F(PlayerPrefsTest, ValuesOfEveryKindSurviveCloseAndReopen) {
    std::string big(64 * 1024, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) {
        // Cycles through the 95 printable ASCII characters in steps of 7, from space to '~'. At i
        // = 14 the offset is 98 % 95 = 3, which is '#'.
        big[i] = static_cast<char>(' ' + i * 7 % 95);
    }
    // Picks the edges of each kind: the integer limits, the smallest and largest float, an
    // infinity, text with a zero byte (given an explicit length, or it would end at "a"), SQL
    // inside both key and value, and the empty key.
    const std::vector<std::pair<std::string, PrefValue>> cases = {
        {"coins", IntPref(1234)},
        {"zero", IntPref(0)},
        {"int.min", IntPref(INT_MIN)},
        {"int.max", IntPref(INT_MAX)},
        {"volume", FloatPref(0.75f)},
        {"negative.zero", FloatPref(-0.0f)},
        {"float.tiny", FloatPref(std::numeric_limits<float>::denorm_min())},
        {"float.max", FloatPref(std::numeric_limits<float>::max())},
        {"float.inf", FloatPref(-std::numeric_limits<float>::infinity())},
        {"name", StringPref("Mira")},
        {"unicode", StringPref("Gipfel \u26F0 \u9802\u4E0A \U0001F3D4 \u0432\u044B\u0441\u043E\u0442\u0430")},
        {"empty", StringPref("")},
        {"nul.inside", StringPref(std::string("a\0b", 3))},
        {"big", StringPref(big)},
        {"it's a \"key\"; DROP TABLE prefs; --", StringPref("'); DELETE FROM prefs; --")},
        {"\u9802\u4E0A/best", IntPref(42)},
        {"", StringPref("empty key")},
    };
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    EXPECT_FALSE(PlayerPrefs::IsInMemory());
    EXPECT_EQ(PlayerPrefs::Path(), StorePath().string());
    for (const auto& [key, value] : cases) {
        Set(key, value);
    }
    // Kept out of the table because NaN is unequal to itself, so the comparison in the loop could
    // not pass.
    PlayerPrefs::SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::Close();
    EXPECT_FALSE(fs::exists(WalPath())) << "closing folds the log back into the file";

    // Starts after the first session, so the error count at the end covers the reopening and the
    // reads.
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE("key " + key);
        std::optional<PrefValue> stored = PlayerPrefs::TryGet(key);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(*stored, value);
        EXPECT_TRUE(PlayerPrefs::HasKey(key));
        switch (value.Type) {
            case PrefValue::Kind::Int:
                // The defaults passed in this switch differ from every stored value of their kind,
                // so a getter that fell back to its default would show.
                EXPECT_EQ(PlayerPrefs::GetInt(key, -7), value.Int);
                break;
            case PrefValue::Kind::Float:
                EXPECT_EQ(PlayerPrefs::GetFloat(key, -7.0f), value.Float);
                // -0.0f == 0.0f holds, so the equality check above cannot see a lost minus sign.
                EXPECT_EQ(std::signbit(PlayerPrefs::GetFloat(key)), std::signbit(value.Float));
                break;
            case PrefValue::Kind::String:
                EXPECT_EQ(PlayerPrefs::GetString(key, "default"), value.String);
                break;
        }
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("float.nan", 1.0f)));

    std::vector<std::string> expectedKeys = {"float.nan"};
    for (const auto& entry : cases) {
        expectedKeys.push_back(entry.first);
    }
    // Keys() is expected in plain byte order, the order std::sort gives these strings, with the
    // empty key first.
    std::sort(expectedKeys.begin(), expectedKeys.end());
    EXPECT_EQ(PlayerPrefs::Keys(), expectedKeys);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(PlayerPrefsTest, ReadingAKeyAsAnotherTypeReturnsTheDefault) {
    PlayerPrefs::OpenInMemory();
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 2.5f);
    // Text that would parse as a number: GetInt must still return the default, so the stored kind
    // decides and nothing is converted.
    PlayerPrefs::SetString("string", "7");

    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_FALSE(PlayerPrefs::TryGet("missing").has_value());

    // A Set of another type takes the key over, type and all.
    PlayerPrefs::SetString("int", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("int"), "now text");
}

TEST_F(PlayerPrefsTest, DeleteKeyRemovesOnlyThatKeyAndIsKept) {
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::SetString("name", "Mira");
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));

    // Covers the deletes and the reopening: deleting a key that was never set must not count as an
    // error.
    LogCapture log;
    PlayerPrefs::DeleteKey("coins");
    PlayerPrefs::DeleteKey("never.set");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mira");

    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(PlayerPrefs::Keys(), std::vector<std::string>{"name"});
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(PlayerPrefsTest, DeleteAllEmptiesTheStoreAndIsKept) {
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    for (int i = 0; i < 50; ++i) {
        PlayerPrefs::SetInt("level." + std::to_string(i), i);
    }
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("level.3"));
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    // The emptied store still has to take writes, so DeleteAll may remove the rows but not what
    // holds them.
    PlayerPrefs::SetInt("level.3", 9);
    EXPECT_EQ(PlayerPrefs::GetInt("level.3"), 9);
}

TEST_F(PlayerPrefsTest, CallsWithoutAnOpenStoreRunInMemory) {
    LogCapture log;
    // Nothing has been opened since SetUp closed the store, so this first call has to bring up the
    // memory store by itself.
    PlayerPrefs::SetInt("coins", 4);
    EXPECT_TRUE(PlayerPrefs::IsInMemory());
    EXPECT_EQ(PlayerPrefs::Path(), "");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
    PlayerPrefs::Save();
    PlayerPrefs::Checkpoint();

    // Closing drops the in-memory values; the next call starts afresh.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::SetInt("coins", 5);
    // Opening in memory over a memory store in use replaces it, so the 5 written just before is
    // gone.
    PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

// The damaged files a player can end up with: a store cut short (a full disk, a copy that stopped), or
// bytes that were never a database.
struct DamageCase {
    const char* Name;
    // For a file of 100000 bytes, 0.002 keeps 200 bytes and 0.9999 drops the last ten.
    double KeepFraction;  // of the sound store's length; negative: replace it by garbage
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.Name;
}

class PlayerPrefsDamageTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    // Files in the data directory whose names start with `prefix`.
    std::vector<fs::path> Files(const std::string& prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_dataDir)) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
};

TEST_P(PlayerPrefsDamageTest, DamagedFileIsMovedAsideItsReadableRowsCarriedOverAndSavingGoesOn) {
    // Enough rows for several table and index pages, so a cut lands inside them.
    constexpr int kRows = 400;
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    for (int n = 0; n < kRows; ++n) {
        // Payload(1) to Payload(7) are all longer than 150, so each row holds exactly 150
        // characters, and the first letter, 'b' to 'h', tells the seven apart. Row 8 uses
        // Payload(2) and starts with 'c'.
        PlayerPrefs::SetString(ValueKey(n), Payload(n % 7 + 1).substr(0, 150));
    }
    PlayerPrefs::Close();  // checkpoints: every row is in the file itself
    // Rows still in a log could bring back what the damage below is meant to destroy, so the log
    // must be gone or empty.
    ASSERT_FALSE(fs::exists(WalPath()) && fs::file_size(WalPath()) > 0);

    std::string bytes = ReadWholeFile(StorePath());
    if (GetParam().KeepFraction < 0) {
        // A fixed seed gives the same garbage on every run. The unsigned state wraps without harm,
        // and the top byte of each step replaces one byte, so the file keeps its length.
        unsigned state = 12345;
        for (char& c : bytes) {
            state = state * 1103515245u + 12345u;
            c = static_cast<char>(state >> 24);
        }
    } else {
        bytes.resize(static_cast<std::size_t>(static_cast<double>(bytes.size()) * GetParam().KeepFraction));
    }
    WriteBytes(StorePath(), bytes);

    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string())) << Joined(log);
    SCOPED_TRACE(Joined(log));
    EXPECT_FALSE(PlayerPrefs::IsInMemory());
    EXPECT_EQ(log.ErrorCount(), 1u) << "the player is told once";
    EXPECT_TRUE(log.ContainsError("was damaged"));

    const std::vector<fs::path> aside = Files("prefs-damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].extension(), ".sqlite3");
    EXPECT_EQ(ReadWholeFile(aside[0]), bytes) << "the damaged bytes are kept as they were";
    EXPECT_TRUE(log.ContainsError(aside[0].string()));

    const std::optional<std::string> notice = PlayerPrefs::TakeRecoveryNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_NE(notice->find(aside[0].string()), std::string::npos);
    EXPECT_FALSE(PlayerPrefs::TakeRecoveryNotice().has_value()) << "handed out once";

    // Whatever came back is the real value, never a wrong one, and every key appears once.
    const std::vector<std::string> keys = PlayerPrefs::Keys();
    for (const std::string& key : keys) {
        const int n = std::stoi(key.substr(1));
        EXPECT_EQ(PlayerPrefs::GetString(key), Payload(n % 7 + 1).substr(0, 150)) << key;
    }
    // A set drops duplicates, so equal sizes mean that no key was listed twice.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    // Shorter cuts and garbage may leave nothing to read, so rows are demanded only when at least
    // half of the file is left.
    if (GetParam().KeepFraction >= 0.5) {
        EXPECT_GT(keys.size(), 0u) << "a scan still reads the rows before the cut";
    }

    PlayerPrefs::SetInt("coins", 9);
    PlayerPrefs::Close();
    // Checked from outside and after closing, so the new file has to be sound by itself.
    EXPECT_EQ(RawDb(StorePath()).Text("PRAGMA integrity_check"), "ok");
    LogCapture reopened;
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    EXPECT_EQ(reopened.ErrorCount(), 0u);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 9);
    EXPECT_EQ(Files("prefs-damaged-").size(), 1u) << "a sound store is not moved again";
}

// The name function makes each case show up under its own name. GoogleTest accepts only letters,
// digits and underscores there, which limits what Name may hold.
INSTANTIATE_TEST_SUITE_P(Damage, PlayerPrefsDamageTest,
                         ::testing::Values(DamageCase{"Garbage", -1.0}, DamageCase{"CutInTheHeader", 0.002},
                                           DamageCase{"CutToAFifth", 0.2}, DamageCase{"CutInHalf", 0.5},
                                           DamageCase{"CutToFourFifths", 0.8}, DamageCase{"CutByTenBytes", 0.9999}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlayerPrefsTest, ADamagedFileLeftWithItsLogIsNeverWrittenIntoAndKeepsTheLog) {
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    for (int n = 0; n < 400; ++n) {
        PlayerPrefs::SetString(ValueKey(n), Payload(n % 7 + 1).substr(0, 150));
    }
    // Brings the first 400 rows into the file itself, so the 50 that follow are in the log alone.
    PlayerPrefs::Checkpoint();
    for (int n = 400; n < 450; ++n) {
        PlayerPrefs::SetString(ValueKey(n), Payload(n % 7 + 1).substr(0, 150));  // only in the log
    }
    // The files as a killed run leaves them: the newest writes in the log, not yet in the file.
    const std::string log = ReadWholeFile(WalPath());
    std::string file = ReadWholeFile(StorePath());
    ASSERT_GT(log.size(), 0u);
    // Has to come before the files are put back, or closing would change what was just written.
    PlayerPrefs::Close();
    file.resize(file.size() * 4 / 5);
    WriteBytes(StorePath(), file);
    WriteBytes(WalPath(), log);

    LogCapture capture;
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    ASSERT_TRUE(capture.ContainsError("was damaged")) << Joined(capture);
    fs::path aside;
    for (const auto& entry : fs::directory_iterator(_dataDir)) {
        // The log kept beside the damaged store starts with the same prefix but has the extension
        // ".sqlite3-wal", so the extension check passes over it.
        if (entry.path().extension() == ".sqlite3" && entry.path().filename().string().rfind("prefs-damaged-", 0) == 0) {
            aside = entry.path();
        }
    }
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadWholeFile(aside), file) << "closing the damaged file folded the log into it";
    EXPECT_EQ(ReadWholeFile(aside.string() + "-wal"), log) << "the log, with the newest writes, is kept beside it";
    PlayerPrefs::SetInt("coins", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
}

// How another process can hold the file: before it ever became a WAL store, and once it is one (where
// readers still get through and only taking the write lock shows the store is held).
struct LockCase {
    const char* Name;
    bool StoreExistsFirst;
};

void PrintTo(const LockCase& lock, std::ostream* out) {
    *out << lock.Name;
}

class PlayerPrefsLockTest : public PlayerPrefsTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(PlayerPrefsLockTest, StoreLockedByAnotherConnectionFallsBackToMemory) {
    // Open has not run yet in the fresh case, and SQLite would not create the directory for the
    // other connection.
    fs::create_directories(_dataDir);
    if (GetParam().StoreExistsFirst) {
        ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
        PlayerPrefs::SetInt("coins", 7);
        PlayerPrefs::Close();
    }
    {
        RawDb other(StorePath());
        // The table is created before the transaction begins, so it stays in the file; the insert
        // is never committed and goes when the connection closes. The fresh case thus also opens a
        // file that already holds a foreign table.
        ASSERT_EQ(
            other.Exec("CREATE TABLE IF NOT EXISTS other (x); BEGIN EXCLUSIVE; INSERT INTO other VALUES (1)"),
            SQLITE_OK);

        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Open(_dataDir.string()));
        ExpectMemoryFallback(log, "locked");
        // Drops the memory store while the other side still holds the lock, so the Open below
        // starts from the file again.
        PlayerPrefs::Close();
    }
    // Once the other side lets go, the store is whole and ours again.
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    // The 3 that the fallback check wrote must not turn up here: the old store still says 7, and
    // the fresh one has no such key.
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), GetParam().StoreExistsFirst ? 7 : -1);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Locks, PlayerPrefsLockTest,
                         ::testing::Values(LockCase{"FreshFile", false}, LockCase{"ExistingWalStore", true}),
                         [](const auto& test) { return std::string(test.param.Name); });

// Data directories the store cannot live in. Permission cases mean nothing to root, who may write
// anywhere; they are skipped there.
struct PlaceCase {
    const char* Name;
    // Builds the obstacle before Open is tried. It is a plain function pointer, so the lambdas
    // below cannot capture anything and get both paths passed in. An ASSERT inside one leaves only
    // the lambda; the test itself goes on.
    void (*Prepare)(const fs::path& root, const fs::path& dataDir);
    // A piece of the text the one logged error has to contain.
    const char* Reason;
    bool NeedsNonRoot;
};

void PrintTo(const PlaceCase& place, std::ostream* out) {
    *out << place.Name;
}

class PlayerPrefsPlaceTest : public PlayerPrefsTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlayerPrefsPlaceTest, UnusableDataDirectoryFallsBackToMemory) {
    const PlaceCase& place = GetParam();
    if (place.NeedsNonRoot && IsRoot()) {
        GTEST_SKIP() << "root ignores file permissions";
    }
    // Runs before the capture starts, because some cases open and close a sound store first and
    // those lines must not be counted.
    place.Prepare(_root, _dataDir);

    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(_dataDir.string()));
    ExpectMemoryFallback(log, place.Reason);
}

// The cases differ in which step fails: making the directory, opening the file, or writing to it.
// The last three first create a good store and then take permissions away. A writable file in a
// read-only directory is no use either, as SQLite has to create the log beside it.
INSTANTIATE_TEST_SUITE_P(
    Places, PlayerPrefsPlaceTest,
    ::testing::Values(PlaceCase{"DirectoryIsAFile",
                                [](const fs::path&, const fs::path& dataDir) {
                                    WriteBytes(dataDir, "not a directory");
                                },
                                "cannot create the directory", false},
                      PlaceCase{"StoreIsADirectory",
                                [](const fs::path&, const fs::path& dataDir) {
                                    fs::create_directories(dataDir / "prefs.sqlite3");
                                },
                                "is a directory", false},
                      PlaceCase{"ParentNotWritable",
                                [](const fs::path& root, const fs::path&) {
                                    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
                                },
                                "cannot create the directory", true},
                      PlaceCase{"DirectoryNotWritable",
                                [](const fs::path&, const fs::path& dataDir) {
                                    fs::create_directories(dataDir);
                                    fs::permissions(dataDir, fs::perms::owner_read | fs::perms::owner_exec);
                                },
                                "Permission denied", true},
                      PlaceCase{"DirectoryNotWritableAroundStore",
                                [](const fs::path&, const fs::path& dataDir) {
                                    ASSERT_TRUE(PlayerPrefs::Open(dataDir.string()));
                                    PlayerPrefs::Close();
                                    fs::permissions(dataDir, fs::perms::owner_read | fs::perms::owner_exec);
                                },
                                "directory is not writable", true},
                      PlaceCase{"StoreReadOnly",
                                [](const fs::path&, const fs::path& dataDir) {
                                    ASSERT_TRUE(PlayerPrefs::Open(dataDir.string()));
                                    PlayerPrefs::Close();
                                    fs::permissions(dataDir / "prefs.sqlite3", fs::perms::owner_read);
                                },
                                "read-only", true},
                      PlaceCase{"StoreUnreadable",
                                [](const fs::path&, const fs::path& dataDir) {
                                    ASSERT_TRUE(PlayerPrefs::Open(dataDir.string()));
                                    PlayerPrefs::Close();
                                    fs::permissions(dataDir / "prefs.sqlite3", fs::perms::none);
                                },
                                "Permission denied", true}),
    [](const auto& test) { return std::string(test.param.Name); });

// Checks the fallback by hand, because the shared helper wants the error to name the store file
// and without a directory there is none to name.
TEST_F(PlayerPrefsTest, EmptyDataDirectoryFallsBackToMemory) {
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(""));
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.ContainsError("no data directory"));
    EXPECT_TRUE(log.Contains("running on an in-memory store; progress will not be kept"));
    EXPECT_TRUE(PlayerPrefs::IsInMemory());
}

TEST_F(PlayerPrefsTest, EditedValueThatDoesNotFitItsKindReadsAsTheDefault) {
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    // The open and close were there to create the table; the rows then come from outside, past the
    // setters' checks.
    PlayerPrefs::Close();
    // Columns are key, kind and value, with 0 for int, 1 for float and 2 for string. 99999999999
    // is above INT_MAX (2147483647), 1e300 is above the largest float (about 3.4e38), and 7
    // matches no kind.
    ASSERT_EQ(RawDb(StorePath())
                  .Exec("INSERT INTO prefs VALUES"
                        " ('text.as.int', 0, 'ten'), ('huge.int', 0, 99999999999),"
                        " ('huge.float', 1, 1e300), ('unknown.kind', 7, 1), ('null.text', 2, NULL)"),
              SQLITE_OK);

    const std::vector<std::string> keys = {"text.as.int", "huge.int", "huge.float", "unknown.kind",
                                           "null.text"};
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // A new capture per key, so an error about one key cannot pass for another's.
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::TryGet(key).has_value());
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat(key, -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString(key, "d"), "d");
        EXPECT_TRUE(log.ContainsError("'" + key + "'"));
        // The bad row is reported but left in place; a later Set replaces it, as the end of the
        // test shows.
        EXPECT_TRUE(PlayerPrefs::HasKey(key));
    }
    PlayerPrefs::SetInt("huge.int", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("huge.int"), 5);
}

TEST_F(PlayerPrefsTest, WriteThatFailsLaterLogsItsKeyAndTheStoreGoesOn) {
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    PlayerPrefs::SetInt("coins", 1);
    {
        RawDb other(StorePath());
        // Holds the write lock with an uncommitted row, so both writes below have to fail, one
        // logged error each, and the stored 1 has to stay.
        ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('held', 0, 0)"), SQLITE_OK);

        LogCapture log;
        PlayerPrefs::SetInt("coins", 2);
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_TRUE(log.ContainsError("'coins'"));
        EXPECT_TRUE(log.ContainsError(StorePath().string()));
        PlayerPrefs::DeleteKey("coins");
        EXPECT_EQ(log.ErrorCount(), 2u);
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1) << "readers get through a held WAL store";
        // Frees the lock before the next write, which must then reach the file again: one failed
        // write does not turn the store into a memory one.
        other.Exec("ROLLBACK");
    }
    LogCapture log;
    PlayerPrefs::SetInt("coins", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_FALSE(PlayerPrefs::IsInMemory());
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(PlayerPrefsTest, WritesStayInTheLogUntilCheckpoint) {
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    // This extra connection closes at the end of the statement. The store's own is still open, so
    // closing it does not trigger the checkpoint that SQLite runs when the last connection goes.
    EXPECT_EQ(RawDb(StorePath()).Text("PRAGMA journal_mode"), "wal");
    // More than SQLite's automatic checkpoint threshold (1000 pages), which must not kick in.
    const std::string value(16 * 1024, 'x');
    // 400 values of 16 KB are 6553600 bytes, or 1600 pages of 4096 bytes, well above the
    // threshold.
    for (int i = 0; i < 400; ++i) {
        PlayerPrefs::SetString("chunk." + std::to_string(i), value);
    }
    // The database file alone, without its log, as a checkpoint would have left it.
    const fs::path fileOnly = _root / "file-only.sqlite3";
    fs::copy_file(StorePath(), fileOnly);
    // "0" and not "<error>": the table itself is already in the file, and the rows alone are
    // waiting in the log.
    EXPECT_EQ(RawDb(fileOnly).Text("SELECT count(*) FROM prefs"), "0");

    PlayerPrefs::Checkpoint();
    fs::copy_file(StorePath(), fileOnly, fs::copy_options::overwrite_existing);
    EXPECT_EQ(RawDb(fileOnly).Text("SELECT count(*) FROM prefs"), "400");
}

TEST_F(PlayerPrefsTest, KilledWriterLeavesAnIntactStore) {
    constexpr int kWritesBeforeKill = 200;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The parent has no store open at this point, which matters because an SQLite connection must
    // not be carried across a fork.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ready[0]);
        Debug::SetEcho(false);
        if (!PlayerPrefs::Open(_dataDir.string())) {
            // _exit skips the destructors and exit handlers the child inherited from the test
            // process, which belong to the parent.
            _exit(3);
        }
        // Each value goes in before the counter that points at it; checkpoints now and then so the
        // kill can also land in one. The parent hears once enough has been written (several
        // checkpoints' worth), however slowly a loaded machine lets the child run, and kills it a
        // little later, somewhere in the loop.
        for (int n = 1;; ++n) {
            PlayerPrefs::SetString(ValueKey(n), Payload(n));
            PlayerPrefs::SetInt("counter", n);
            if (n % 64 == 0) {
                PlayerPrefs::Checkpoint();
            }
            // Checkpoints at 64, 128 and 192 have passed by now, and counter 200 is already
            // written, so the parent may rely on at least 200.
            if (n == kWritesBeforeKill) {
                char go = 1;
                if (write(ready[1], &go, 1) != 1) {
                    _exit(4);
                }
            }
        }
    }
    // As long as the parent kept its own write end open, the read below would wait for ever if the
    // child died without a word.
    close(ready[1]);
    char go = 0;
    ssize_t got = read(ready[0], &go, 1);
    close(ready[0]);
    // End of file means the child has exited by itself, so this wait collects it at once.
    if (got != 1) {
        waitpid(child, nullptr, 0);
        FAIL() << "the child could not open the store or write to it";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An ordinary exit would mean the loop was not cut off, and the checks below would prove
    // nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";

    EXPECT_GT(fs::file_size(WalPath()), 0u) << "the killed run left its log behind";

    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(_dataDir.string()));
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(fs::file_size(WalPath()), 0u) << "opening folds the killed run's log back into the file";
    EXPECT_EQ(RawDb(StorePath()).Text("PRAGMA integrity_check"), "ok");
    const int counter = PlayerPrefs::GetInt("counter", -1);
    ASSERT_GE(counter, kWritesBeforeKill) << "the store lost writes the child had finished";
    // A counter of n promises that every value up to n was written before it, so each of them has
    // to be there and whole.
    for (int n = 1; n <= counter; ++n) {
        ASSERT_EQ(PlayerPrefs::GetString(ValueKey(n)), Payload(n)) << ValueKey(n);
    }
    // The kill may fall between a value and its counter, never further ahead.
    const std::string next = ValueKey(counter + 1);
    const bool nextWritten = PlayerPrefs::HasKey(next);
    if (nextWritten) {
        EXPECT_EQ(PlayerPrefs::GetString(next), Payload(counter + 1));
    }
    // The values, the counter's own key and perhaps one value ahead: a counter of 230 with v231
    // written makes 232 keys.
    EXPECT_EQ(PlayerPrefs::Keys().size(), static_cast<std::size_t>(counter) + 1 + (nextWritten ? 1 : 0));
    PlayerPrefs::Close();
    EXPECT_EQ(RawDb(StorePath()).Text("PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace engine
