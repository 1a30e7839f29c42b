// The whole preferences store to a file and back, a file that must change nothing, and the save
// store's part of the state report.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Logic/SaveLoadSystem.h"
#include "PersistenceTempDir.h"
#include "Web/PrefsTransfer.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/FileText.h"

using namespace game;
using engine::PlayerPrefs;
using engine::PrefValue;

namespace {

// Moves a file-backed preferences store out to JSON and back through ExportPrefs and ImportPrefs,
// and compares snapshots of its keys and typed values taken before and after. Each test opens its
// store in its own temporary directory, where the exported files also go, so backups and leftover
// temporary files can be looked for in one place. Failed imports must leave the snapshot unchanged
// and explain themselves in both the error text and the log. The last test checks the JSON state
// report, which is built from the in-memory save store instead of the preferences.
struct Snapshot {
    std::vector<std::string> Keys;
    std::vector<std::optional<PrefValue>> Values;
};

Snapshot TakeSnapshot() {
    Snapshot snapshot;
    snapshot.Keys = PlayerPrefs::Keys();
    // Values are added in key order, so Values[i] belongs to Keys[i].
    for (const std::string& key : snapshot.Keys) {
        snapshot.Values.push_back(PlayerPrefs::TryGet(key));
    }
    return snapshot;
}

// NaN equals NaN here: the question is whether the store holds the same thing.
void ExpectSameStore(const Snapshot& expected, const Snapshot& actual) {
    // Stops here on a difference: the loop indexes both snapshots by the expected keys and relies
    // on equal lengths.
    ASSERT_EQ(actual.Keys, expected.Keys);
    for (std::size_t i = 0; i < expected.Keys.size(); ++i) {
        SCOPED_TRACE(expected.Keys[i]);
        // Both optionals must hold a value before they are dereferenced below.
        ASSERT_TRUE(expected.Values[i] && actual.Values[i]);
        const PrefValue& a = *expected.Values[i];
        const PrefValue& b = *actual.Values[i];
        EXPECT_EQ(a.Type, b.Type);
        // NaN compares unequal to itself, so plain equality would fail even on a perfect copy.
        if (a.Type == PrefValue::Kind::Float && std::isnan(a.Float)) {
            EXPECT_TRUE(std::isnan(b.Float));
        } else {
            EXPECT_EQ(a, b);
        }
    }
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    // Binary mode writes the text byte for byte, with no newline translation.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

using peakrun::testing::ReadWholeFile;

class PrefsTransferTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(Dir.String())); }
    void TearDown() override {
        PlayerPrefs::Close();
        SaveLoadSystem::ResetForTests();
    }

    // Collects values that are easily lost on the way through JSON: both ends of the number
    // handling, escapes, non-ASCII text and an empty string.
    void FillTypicalStore() {
        PlayerPrefs::SetString("PlayerProgressLoader",
                               R"({"IntDictionary":{"keys":["GemsCountKey"],"values":[7]},"FloatDictionary":)"
                               R"({"keys":[],"values":[]},"StringDictionary":{"keys":[],"values":[]}})");
        PlayerPrefs::SetInt("save-point-3f2a2", 1);
        // The smallest int, -2147483648, written as a subtraction because 2147483648 does not fit
        // in an int literal.
        PlayerPrefs::SetInt("negative", -2147483647 - 1);
        PlayerPrefs::SetFloat("tenth", 0.1f);
        // JSON has no number for NaN or infinity, so these two need a form of their own in the
        // file.
        PlayerPrefs::SetFloat("not a number", std::numeric_limits<float>::quiet_NaN());
        PlayerPrefs::SetFloat("minus infinity", -std::numeric_limits<float>::infinity());
        // Quotes and Cyrillic in the key, with a newline, a tab and a backslash in the value, test
        // the escaping on both sides.
        PlayerPrefs::SetString("Ник \"игрока\"", "line one\nline two\t\\");
        // An empty string must come back as an existing key, not as a missing one.
        PlayerPrefs::SetString("empty", "");
    }

    std::string File(const char* name) const { return (Dir.Path() / name).string(); }

    peakrun::testing::PersistenceTempDir Dir;
    engine::LogCapture Log{false};
};

}  // namespace

TEST_F(PrefsTransferTest, ExportThenImportRestoresEveryKeyWithItsType) {
    FillTypicalStore();
    const Snapshot original = TakeSnapshot();
    std::string error;
    ASSERT_TRUE(ExportPrefs(File("save.json"), error)) << error;

    PlayerPrefs::DeleteAll();
    // Not in the file, so the import has to remove it.
    PlayerPrefs::SetInt("left over", 3);
    // The same key under another type: the import must bring back the float, type included.
    PlayerPrefs::SetString("tenth", "a string now");
    ASSERT_TRUE(ImportPrefs(File("save.json"), error)) << error;
    ExpectSameStore(original, TakeSnapshot());

    // And it survives reopening the store (the import checkpointed it).
    PlayerPrefs::Close();
    // Reopening drops whatever was held only in memory, so the second comparison sees what reached
    // the disk.
    ASSERT_TRUE(PlayerPrefs::Open(Dir.String()));
    ExpectSameStore(original, TakeSnapshot());
}

TEST_F(PrefsTransferTest, ExportWritesTheVersionedTypedFormWithShortestFloats) {
    PlayerPrefs::SetInt("a", 7);
    PlayerPrefs::SetFloat("b", 0.1f);
    PlayerPrefs::SetFloat("c", 4.0f);
    PlayerPrefs::SetFloat("d", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("e", "x");
    std::string error;
    ASSERT_TRUE(ExportPrefs(File("save.json"), error)) << error;

    const std::string text = ReadWholeFile(File("save.json"));
    const nlohmann::json root = nlohmann::json::parse(text);
    // Comparing parsed JSON ignores layout and key order, but it also treats 4 and 4.0 as equal;
    // the text checks below cover the spelling.
    EXPECT_EQ(root, nlohmann::json::parse(R"({"version":1,"prefs":{
        "a":{"type":"int","value":7},
        "b":{"type":"float","value":0.1},
        "c":{"type":"float","value":4.0},
        "d":{"type":"float","value":"Infinity"},
        "e":{"type":"string","value":"x"}}})"));
    // 0.1f widened to double would print as 0.10000000149011612, so the exporter must write the
    // shortest digits that give the same float.
    EXPECT_NE(text.find("\"value\": 0.1\n"), std::string::npos) << text;
    // A whole float keeps its ".0" in the file.
    EXPECT_NE(text.find("\"value\": 4.0\n"), std::string::npos) << text;
}

TEST_F(PrefsTransferTest, ImportReplacesTheWholeStore) {
    WriteText(File("prepared.json"),
              R"({"version":1,"prefs":{"PlayerProgressLoader":{"type":"string","value":"{}"},)"
              R"("Music":{"type":"float","value":1}}})");
    // Absent from the file, so it must be gone afterwards: an import replaces and does not merge.
    PlayerPrefs::SetInt("stale", 1);
    std::string error;
    ASSERT_TRUE(ImportPrefs(File("prepared.json"), error)) << error;
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"Music", "PlayerProgressLoader"}));
    // The file gives the value as 1 without a fraction, which is accepted because the entry's type
    // says float.
    EXPECT_EQ(PlayerPrefs::GetFloat("Music", 0.0f), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerProgressLoader", ""), "{}");
}

TEST_F(PrefsTransferTest, AMalformedFileChangesNothingAndSaysFileAndReason) {
    struct Case {
        const char* Name;
        const char* Text;  // null: no such file
        const char* Reason;
    };
    // Each reason is a fragment of the expected message. The number rows sit just outside the
    // limits: 2147483648 is one more than the largest 32-bit integer, and 1e39 exceeds the largest
    // float, about 3.4e38.
    const Case cases[] = {
        {"missing file", nullptr, "cannot read it"},
        {"not JSON", R"({"version":1,"prefs":{)", "not valid JSON"},
        {"not an object", "[1]", "expected an object"},
        {"no version", R"({"prefs":{}})", "version"},
        {"another version", R"({"version":2,"prefs":{}})", "version: 2 is not a version this game reads"},
        {"no prefs", R"({"version":1})", "prefs: expected an object"},
        {"entry not an object", R"({"version":1,"prefs":{"a":7}})", "prefs.\"a\""},
        {"unknown type", R"({"version":1,"prefs":{"a":{"type":"double","value":1}}})", "prefs.\"a\".type"},
        {"no value", R"({"version":1,"prefs":{"a":{"type":"int"}}})", "prefs.\"a\".value: missing"},
        {"integer beyond 32 bits", R"({"version":1,"prefs":{"a":{"type":"int","value":2147483648}}})",
         "prefs.\"a\".value: expected a 32-bit integer"},
        {"fraction as integer", R"({"version":1,"prefs":{"a":{"type":"int","value":1.5}}})",
         "32-bit integer"},
        {"float beyond range", R"({"version":1,"prefs":{"a":{"type":"float","value":1e39}}})", "float range"},
        {"word as float", R"({"version":1,"prefs":{"a":{"type":"float","value":"half"}}})", "float range"},
        {"number as string", R"({"version":1,"prefs":{"a":{"type":"string","value":5}}})",
         "expected a string"},
        // Well-formed files holding a save the game itself could not read.
        {"save store the game cannot read",
         R"({"version":1,"prefs":{"PlayerProgressLoader":{"type":"string","value":"{bad"}}})",
         "the game cannot read this save store"},
        {"save store stored as a number",
         R"({"version":1,"prefs":{"PlayerProgressLoader":{"type":"int","value":3}}})", "must be text"},
        {"save store with lists of different length",
         R"({"version":1,"prefs":{"PlayerProgressLoader":{"type":"string","value":)"
         R"("{\"IntDictionary\":{\"keys\":[\"a\",\"b\"],\"values\":[1]}}"}}})",
         "there are 2 keys and 1 values"},
        {"unreadable progress record",
         R"({"version":1,"prefs":{"PlayerProgressLoader":{"type":"string","value":)"
         R"("{\"StringDictionary\":{\"keys\":[\"Progress\"],\"values\":[\"{1e400\"]}}"}}})",
         "cannot read its progress record"},
        // Valid entries before the bad one are not written either.
        {"bad entry last",
         R"({"version":1,"prefs":{"a":{"type":"int","value":1},"z":{"type":"int","value":"x"}}})",
         "prefs.\"z\""},
    };
    // A filled store makes a partial import or a premature clearing visible in the snapshot.
    FillTypicalStore();
    const Snapshot before = TakeSnapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = File("import.json");
        // The name is reused by each case, so the old file is removed to leave a null Text with no
        // file at all.
        std::filesystem::remove(file);
        if (c.Text != nullptr) {
            WriteText(file, c.Text);
        }
        // Emptied so that the logged error checked below must come from this case.
        Log.Clear();
        std::string error;
        EXPECT_FALSE(ImportPrefs(file, error));
        // The message has to begin with the path the caller passed in.
        EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
        EXPECT_NE(error.find("nothing was changed"), std::string::npos) << error;
        // The log carries the same full message the caller receives.
        EXPECT_TRUE(Log.ContainsError(error));
        ExpectSameStore(before, TakeSnapshot());
    }
}

TEST_F(PrefsTransferTest, ImportKeepsACopyOfTheReplacedSaveThatImportsBack) {
    FillTypicalStore();
    const Snapshot original = TakeSnapshot();
    WriteText(File("prepared.json"), R"({"version":1,"prefs":{"Music":{"type":"float","value":1}}})");
    std::string error;
    ASSERT_TRUE(ImportPrefs(File("prepared.json"), error)) << error;
    // The first import set the original store aside under this prefix.
    const auto copies = Dir.FilesStartingWith("prefs-before-import-backup-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(Log.Contains(copies[0].string()));

    // The copy is in the export format, so importing it restores the original. That import in turn
    // sets the prepared store aside, which makes two copies.
    ASSERT_TRUE(ImportPrefs(copies[0].string(), error)) << error;
    ExpectSameStore(original, TakeSnapshot());
    EXPECT_EQ(Dir.FilesStartingWith("prefs-before-import-backup-").size(), 2u) << "the prepared save went aside too";

    // Importing the same file again: the save it replaces has a copy already.
    ASSERT_TRUE(ImportPrefs(copies[0].string(), error)) << error;
    EXPECT_EQ(Dir.FilesStartingWith("prefs-before-import-backup-").size(), 2u);
}

TEST_F(PrefsTransferTest, ExportRefusesTheStoreAndWritesThroughLinksAndIntoPipes) {
    namespace fs = std::filesystem;
    PlayerPrefs::SetInt("coins", 4);
    std::string error;
    const std::string store = PlayerPrefs::Path();
    fs::create_symlink(store, File("link-to-store"));
    fs::create_directory(File("folder"));
    // The store file, its write-ahead log, a link that resolves to the store, and a directory: a
    // write to one of the first three would damage the open database.
    for (const std::string& target : {store, store + "-wal", File("link-to-store"), File("folder")}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(ExportPrefs(target, error));
        EXPECT_EQ(error.rfind(target + ": ", 0), 0u) << error;
    }
    EXPECT_TRUE(fs::is_directory(File("folder")));
    // The store is still the database it was, and saves.
    PlayerPrefs::SetInt("coins", 5);
    // Closing and reopening shows that the file on disk still works, not just the open connection.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(Dir.String()));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    const Snapshot saved = TakeSnapshot();

    // A link is written through: it stays a link, its target gets the save.
    WriteText(File("real.json"), "old");
    // The relative target is resolved from the link's own directory, so it means the real.json
    // beside it.
    fs::create_symlink("real.json", File("link.json"));
    ASSERT_TRUE(ExportPrefs(File("link.json"), error)) << error;
    // symlink_status looks at the link itself, where status would follow it to the target.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(File("link.json"))));
    // Reading the target directly shows that the save went through the link and replaced "old".
    ASSERT_TRUE(ImportPrefs(File("real.json"), error)) << error;
    ExpectSameStore(saved, TakeSnapshot());

    // A pipe is written in place, not replaced by a file.
    ASSERT_EQ(mkfifo(File("pipe").c_str(), 0600), 0);
    std::string piped;
    // Opening a pipe for writing blocks until a reader opens it, so the reader needs its own
    // thread while the export runs on this one.
    std::thread reader([&] {
        std::ifstream in(File("pipe"), std::ios::binary);
        piped.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    // The result is kept and asserted only after the join: a fatal assertion before it would leave
    // the test with a joinable thread, and destroying that ends the process.
    const bool exported = ExportPrefs(File("pipe"), error);
    reader.join();
    ASSERT_TRUE(exported) << error;
    EXPECT_TRUE(fs::is_fifo(File("pipe")));
    EXPECT_NE(piped.find("\"coins\""), std::string::npos) << piped;

    // No temporary file is left beside a replaced one, and a neighbour named like one is untouched.
    WriteText(File("save.json.tmp"), "mine");
    ASSERT_TRUE(ExportPrefs(File("save.json"), error)) << error;
    EXPECT_EQ(ReadWholeFile(File("save.json.tmp")), "mine");
    for (const auto& entry : fs::directory_iterator(Dir.Path())) {
        // The pattern ends in a hyphen, so the neighbour save.json.tmp does not match it.
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

TEST_F(PrefsTransferTest, ExportToAnUnwritablePlaceFailsAndSaysWhere) {
    PlayerPrefs::SetInt("a", 1);
    std::string error;
    // The parent directory does not exist, and the export is expected to fail rather than create
    // it.
    const std::string file = (Dir.Path() / "no such dir" / "save.json").string();
    EXPECT_FALSE(ExportPrefs(file, error));
    EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
}

TEST_F(PrefsTransferTest, StateReportListsEveryMapAndTheParsedRecord) {
    // Before InitializePlayerData there is no store, yet the report is still complete JSON with
    // empty maps and a null record.
    EXPECT_EQ(nlohmann::json::parse(SaveStoreStateJson()),
              nlohmann::json::parse(R"({"Loaded":false,"IntDictionary":{},"FloatDictionary":{},)"
                                    R"("StringDictionary":{},"Progress":null})"));

    SaveLoadSystem::InitializePlayerData(nullptr);
    // Adds 5 to both GemsCountKey and score, which is why the report shows two integers.
    SaveLoadSystem::AddGems(5);
    SaveLoadSystem::SaveSettingValue(SettingType::Music, 0.5f);
    SaveLoadSystem::SetString(
        "Progress", R"({"WorldData":{"PositionOnLevel":{"LevelIndex":2,"Position":{"X":1.5,"Y":0.0,"Z":2.0},)"
                    R"("Rotation":{"X":0.0,"Y":90.0,"Z":0.0}}}})");
    const std::string report = SaveStoreStateJson();
    // Compared as text, so the order of the fields and the float spelling count too. The record
    // appears twice: as the raw escaped string in its map and as a parsed object under Progress.
    EXPECT_EQ(
        report,
        R"({"Loaded":true,"IntDictionary":{"GemsCountKey":5,"score":5},"FloatDictionary":{"Music":0.5},)"
        R"("StringDictionary":{"Progress":"{\"WorldData\":{\"PositionOnLevel\":{\"LevelIndex\":2,)"
        R"(\"Position\":{\"X\":1.5,\"Y\":0.0,\"Z\":2.0},\"Rotation\":{\"X\":0.0,\"Y\":90.0,\"Z\":0.0}}}}"},)"
        R"("Progress":{"WorldData":{"PositionOnLevel":{"LevelIndex":2,"Position":{"X":1.5,"Y":0.0,"Z":2.0},)"
        R"("Rotation":{"X":0.0,"Y":90.0,"Z":0.0}}}}})");

    // An unreadable record must not spoil the report: it stays valid JSON, with Progress null and
    // the reason in ProgressError.
    SaveLoadSystem::SetString("Progress", "{broken");
    const nlohmann::json broken = nlohmann::json::parse(SaveStoreStateJson());
    EXPECT_TRUE(broken["Progress"].is_null());
    EXPECT_NE(broken["ProgressError"].get<std::string>().find("not valid JSON"), std::string::npos);
}
