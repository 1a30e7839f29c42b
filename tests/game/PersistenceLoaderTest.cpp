// The save-store loader on the running engine: start-up load, which writes persist, the timed save
// routine's spacing, and what happens to unreadable stored text.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Data/DataExtensions.h"
#include "Logic/SaveLoadSystem.h"
#include "PersistenceTempDir.h"
#include "Web/PlayerProgressLoader.h"
#include "Web/SaveBackups.h"
#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/FileText.h"

using namespace game;
using engine::PlayerPrefs;

namespace {

// Drives a PlayerProgressLoader component on a stepped engine and checks which text reaches
// PlayerPrefs. Each test gets a newly opened preferences store, reset SaveLoadSystem state and a
// loader whose SaveLoaded event bumps a counter; the test itself then calls Initialize or Load, so
// text placed in the preferences beforehand is what gets loaded. Values are written through
// SaveLoadSystem, and StoredText shows whether they were persisted or stayed in memory. The timing
// tests advance the engine in fixed frames, and the tests on unreadable text look for backup files
// or backup keys.
constexpr const char* kStoredExample =
    R"({"IntDictionary":{"keys":["GemsCountKey","score"],"values":[7,7]},)"
    R"("FloatDictionary":{"keys":["Music"],"values":[0.5]},"StringDictionary":{"keys":[],"values":[]}})";

// Well-formed JSON, but two keys face one value, so it parses and then fails when the lists are
// paired. The counts in kMismatchMessage come from here.
constexpr const char* kMismatchedLists = R"({"IntDictionary":{"keys":["a","b"],"values":[1]}})";
constexpr const char* kMismatchMessage =
    "there are 2 keys and 1 values after deserialization. Make sure that both key and value types are "
    "serializable.";

using peakrun::testing::ReadWholeFile;

std::string StoredText() {
    return PlayerPrefs::GetString(PlayerProgressLoader::PlayerProgressLoaderKey, "<none>");
}

// The preferences open before the engine fixture starts and close after it ends, so the loader has
// an open store for its whole life.
class LoaderTest : public peakrun::testing::EngineFixture {
protected:
    void SetUp() override {
        // The virtual call reaches the derived override because SetUp runs after construction; in
        // the constructor it would not.
        if (UsesFileStore()) {
            // A fatal failure here skips the test body, so no test uses the null Loader.
            ASSERT_TRUE(PlayerPrefs::Open(Dir.String()));
        } else {
            PlayerPrefs::OpenInMemory();
        }
        // SaveLoadSystem state is shared by the whole process, so a store left by an earlier test
        // would otherwise show up in this one.
        SaveLoadSystem::ResetForTests();
        EngineFixture::SetUp();
        engine::GameObject* object = engine::GameObject::Create("PlayerProgressLoader");
        Loader = object->AddComponent<PlayerProgressLoader>();
        // Subscribed before a test calls Initialize, because the first event is raised inside that
        // call.
        Loader->SaveLoaded().Add([this] { ++SaveLoadedCount; });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SaveLoadSystem::ResetForTests();
        PlayerPrefs::Close();
    }
    virtual bool UsesFileStore() const { return false; }

    // Runs frames of 1/64 s (exact in binary, so game time lands on the times the test names).
    void StepUntil(double gameTime) {
        // The argument is an absolute time, not a duration: after StepUntil(10.0), StepUntil(11.0)
        // runs 64 more frames. A time already reached runs none.
        while (engine::Time::GetTime() < gameTime) {
            engine::Runtime::Step(1.0f / 64.0f);
        }
    }

    // Removed with the fixture object, which is after TearDown has closed the store inside it.
    peakrun::testing::PersistenceTempDir Dir;
    // Not owned: the component belongs to its game object and the pointer dangles once that object
    // is destroyed.
    PlayerProgressLoader* Loader = nullptr;
    int SaveLoadedCount = 0;
};

// For tests that look for backup files, which need a store with a directory on disk.
class FileStoreLoaderTest : public LoaderTest {
protected:
    bool UsesFileStore() const override { return true; }
};

}  // namespace

TEST_F(LoaderTest, FirstStartRaisesSaveLoadedInsideInitializeOnAnEmptyStoreKeptAcrossLoads) {
    Loader->Initialize();
    EXPECT_EQ(SaveLoadedCount, 1);
    ASSERT_NE(SaveLoadSystem::Data(), nullptr);
    EXPECT_EQ(SaveLoadSystem::Data()->Saver(), Loader);
    EXPECT_EQ(SaveLoadSystem::Data()->IntDictionary.Count(), 0u);
    // Moving into the kept scene is what lets the loader outlive scene loads.
    EXPECT_EQ(Loader->GetGameObject().GetScene(), &engine::SceneManager::KeptScene());
    EXPECT_FALSE(Loader->HasLocalSaves());
    // With nothing stored the line is not logged at all, rather than logged with False.
    EXPECT_FALSE(Log.Contains("_hasSaves"));
}

TEST_F(LoaderTest, StoredTextBecomesTheStoreAndLogsHasSavesTrue) {
    // Must come before Initialize, since that call does the loading.
    PlayerPrefs::SetString("PlayerProgressLoader", kStoredExample);
    Loader->Initialize();
    EXPECT_EQ(SaveLoadedCount, 1);
    EXPECT_TRUE(Log.Contains("_hasSaves True"));
    EXPECT_TRUE(Loader->HasSaves());
    EXPECT_TRUE(Loader->HasLocalSaves());
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 7);
    // The fallback 1.0 differs from the stored 0.5, so a pass proves the value came from the text.
    EXPECT_EQ(SaveLoadSystem::SettingValue(SettingType::Music, 1.0f), 0.5f);
    // The saver is no part of the stored text, so it has to be attached again to the store built
    // from it.
    EXPECT_EQ(SaveLoadSystem::Data()->Saver(), Loader);
    EXPECT_EQ(Log.ErrorCount(), 0u);
}

TEST_F(LoaderTest, OnlyIntegerWritesPersistAndTheyPersistEverything) {
    Loader->Initialize();
    SaveLoadSystem::SetString("Progress", R"({"a":1})");
    SaveLoadSystem::SaveSettingValue(SettingType::Sound, 0.75f);
    // A string write and a float write have changed memory only; the key does not exist yet.
    EXPECT_EQ(StoredText(), "<none>");

    // The integer write serializes the whole store, so the sound value and the progress string
    // waiting in memory go out with it.
    SaveLoadSystem::SaveLastMusicIndex(2);
    const std::string afterInt = R"({"IntDictionary":{"keys":["LastMusicIndexKey"],"values":[2]},)"
                                 R"("FloatDictionary":{"keys":["Sound"],"values":[0.75]},)"
                                 R"("StringDictionary":{"keys":["Progress"],"values":["{\"a\":1}"]}})";
    EXPECT_EQ(StoredText(), afterInt);

    // These stay in memory, so the text remains as the last integer write left it.
    SaveLoadSystem::SavePlayerNickname("Игрок5");
    SaveLoadSystem::SetString("Progress", R"({"a":2})");
    EXPECT_EQ(StoredText(), afterInt);
}

TEST_F(LoaderTest, OneKeyInTheIntegerAndStringMapsKeepsBothThroughASaveAndALoad) {
    Loader->Initialize();
    // The string goes first because only the SetInt after it persists; in the other order the
    // string would miss the stored text.
    SaveLoadSystem::SetString("Shared", "text");
    SaveLoadSystem::Data()->SetInt("Shared", 5);  // persists both

    // Clears memory but not the preferences, so the values read after Load can only come from the
    // stored text.
    SaveLoadSystem::InitializePlayerData(Loader);  // forget the in-memory store
    Loader->Load();
    // One event from Initialize and one from Load.
    EXPECT_EQ(SaveLoadedCount, 2);
    EXPECT_EQ(SaveLoadSystem::Data()->GetInt("Shared", 0), 5);
    EXPECT_EQ(SaveLoadSystem::GetString("Shared", ""), "text");
}

TEST_F(LoaderTest, LoadAgainDropsUnsavedChangesButKeepsTheStoreWhenNothingIsStored) {
    Loader->Initialize();
    SaveLoadSystem::SavePlayerNickname("unsaved");
    Loader->Load();  // nothing stored yet: the current store stays
    EXPECT_EQ(SaveLoadSystem::PlayerNickname(""), "unsaved");

    // An integer write, so the nickname "unsaved" is persisted along with the gems.
    SaveLoadSystem::AddGems(2);
    SaveLoadSystem::SavePlayerNickname("changed after the save");
    // Despite its name it goes by what is stored: the text is loaded again, the later nickname is
    // dropped, and the event is raised a third time after Initialize and Load.
    Loader->HasNoSaves();
    EXPECT_EQ(SaveLoadedCount, 3);
    EXPECT_EQ(SaveLoadSystem::PlayerNickname(""), "unsaved");
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 2);
}

TEST_F(LoaderTest, EmptyingThePreferencesFromOutsideLeavesTheStoreAndTheNextIntegerWriteRestoresIt) {
    Loader->Initialize();
    SaveLoadSystem::AddGems(3);
    const std::string before = StoredText();
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 3);
    // Purchasing writes an integer, which persists the whole store again. The gems return with the
    // new key: AddGems(3) had set both GemsCountKey and score to 3, and the skin adds a 1.
    SaveLoadSystem::PurchaseSkin(1);
    EXPECT_NE(StoredText().find(R"("keys":["GemsCountKey","score","IsSkinPurchasedKey1"],"values":[3,3,1])"),
              std::string::npos)
        << StoredText();
    EXPECT_NE(StoredText(), before);
}

TEST_F(LoaderTest, TimedSaveRoutineStartsAtTenNotElevenAndAgainAtTwelveAndAHalf) {
    Loader->Initialize();

    // In the first two seconds no write starts it: the last saving time starts at 0.
    StepUntil(1.0);
    // Too soon after 0, so the routine does not start and the last saving time is still 0 at 2.0.
    SaveLoadSystem::SaveLastMusicIndex(1);
    StepUntil(2.0);
    EXPECT_EQ(Loader->LastSavingTime(), 0.0f);

    StepUntil(10.0);
    // Exact equality holds because 10 s is 640 whole frames; the times below depend on this start.
    ASSERT_EQ(engine::Time::GetTime(), 10.0f);
    SaveLoadSystem::SaveLastMusicIndex(10);
    EXPECT_NE(StoredText().find("[10]"), std::string::npos);
    // 0.4 s is 25.6 frames, so the 26th is the first to reach it, at 10.40625. That is within the
    // one-frame tolerance of 10.4.
    StepUntil(11.0);
    // 0.4 s of real time after 10.0, at the first frame that reaches it.
    EXPECT_NEAR(Loader->LastSavingTime(), 10.4f, 1.0f / 64.0f);

    // Only about 0.6 s after the last saving time of 10.4, so no routine starts.
    SaveLoadSystem::SaveLastMusicIndex(11);
    EXPECT_NE(StoredText().find("[11]"), std::string::npos);  // written at once, only the routine waits
    StepUntil(12.5);
    EXPECT_NEAR(Loader->LastSavingTime(), 10.4f, 1.0f / 64.0f);  // 11.0 started no routine

    // Now about 2.1 s have passed since 10.4, enough for a new routine, which ends 0.4 s later at
    // about 12.9.
    SaveLoadSystem::SaveLastMusicIndex(12);
    EXPECT_NE(StoredText().find("[12]"), std::string::npos);
    StepUntil(13.5);
    EXPECT_NEAR(Loader->LastSavingTime(), 12.9f, 1.0f / 64.0f);
}

TEST_F(LoaderTest, TimedSaveSpacingFollowsTheConfiguredInterval) {
    Loader->Initialize();
    engine::Runtime::Step(1.0f / 64.0f);
    // The field designers set on the start-up scene's loader.
    struct SetSaveTime final : engine::Fields {
        // The field arrives by reference, so the assignment changes the loader itself. Matching
        // the name leaves its other integer fields alone.
        void Visit(std::string_view name, int& value) override {
            if (name == "_saveTimeInSeconds") {
                value = 5;
                Seen = true;
            }
        }
        void Visit(std::string_view, bool&) override {}
        void Visit(std::string_view, float&) override {}
        void Visit(std::string_view, std::string&) override {}
        void Visit(std::string_view, engine::Vector2&) override {}
        void Visit(std::string_view, engine::Vector3&) override {}
        void Visit(std::string_view, engine::Quaternion&) override {}
        void Visit(std::string_view, engine::Color&) override {}
        void VisitRef(std::string_view, engine::RefBase&, const engine::RefFieldType&) override {}
        void VisitAsset(std::string_view, engine::AssetField&) override {}
        void VisitList(std::string_view, engine::ListField&) override {}
        void VisitStruct(std::string_view, void*, void (*)(void*, engine::Fields&)) override {}
        bool Seen = false;
    } setter;
    Loader->Reflect(setter);
    // Without this check a renamed field would leave the default interval in place and the test
    // would measure that instead.
    ASSERT_TRUE(setter.Seen);

    StepUntil(4.0);
    // 4 s since 0 is less than the configured 5, so no routine starts, though the default spacing
    // would have allowed one.
    SaveLoadSystem::SaveLastMusicIndex(1);
    StepUntil(6.0);
    EXPECT_EQ(Loader->LastSavingTime(), 0.0f);
    // 6 s since 0 passes the interval, and the routine ends 0.4 s later, at about 6.4.
    SaveLoadSystem::SaveLastMusicIndex(2);
    StepUntil(7.0);
    EXPECT_NEAR(Loader->LastSavingTime(), 6.4f, 1.0f / 64.0f);
}

TEST_F(LoaderTest, ADestroyedLoaderIsNoLongerTheStoresSaver) {
    Loader->Initialize();
    SaveLoadSystem::SavePlayerNickname("Kit");  // waits for an integer write, or the loader's end
    engine::Object::Destroy(&Loader->GetGameObject());
    // Destruction is completed by the next frame, not by the Destroy call.
    engine::Runtime::Step(1.0f / 64.0f);
    ASSERT_NE(SaveLoadSystem::Data(), nullptr);
    EXPECT_EQ(SaveLoadSystem::Data()->Saver(), nullptr);
    const std::string persistedAtDestroy = StoredText();
    // No integer was written, so the nickname can be in the stored text only because the loader
    // persisted the store as it went.
    EXPECT_EQ(persistedAtDestroy, DataExtensions::ToJson(*SaveLoadSystem::Data()));
    SaveLoadSystem::AddGems(1);  // would have reached a deleted loader
    // With no saver the write still changes memory, while the stored text stays as it was at
    // destruction.
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 1);
    EXPECT_EQ(StoredText(), persistedAtDestroy);
}

TEST_F(LoaderTest, LoaderIsRegisteredByNameWithItsConfiguredField) {
    EXPECT_TRUE(engine::TypeRegistry::HasComponent("PlayerProgressLoader"));
    EXPECT_EQ(Loader->TypeName(), "PlayerProgressLoader");
    // Initialize is not called in this test, so the instance is already set by creating the
    // component.
    EXPECT_EQ(PlayerProgressLoader::Instance(), Loader);
}

// --- Unreadable stored text -------------------------------------------------------------------------

TEST_F(FileStoreLoaderTest, UnreadableStoreIsBackedUpBesideThePreferencesAndTheGameStartsEmpty) {
    struct Case {
        const char* Name;
        const char* Text;
        const char* Reason;
    };
    const Case cases[] = {
        {"lists of different length", kMismatchedLists, kMismatchMessage},
        {"malformed JSON", R"({"IntDictionary":{"keys":["GemsCountKey"],"values":[4)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the previous case's backup, so the count of one below speaks for this case alone.
        for (const auto& old : Dir.FilesStartingWith("PlayerProgressLoader-backup-")) {
            std::filesystem::remove(old);
        }
        Log.Clear();
        SaveLoadedCount = 0;
        PlayerPrefs::SetString("PlayerProgressLoader", c.Text);

        Loader->Initialize();

        EXPECT_EQ(SaveLoadedCount, 1);
        ASSERT_NE(SaveLoadSystem::Data(), nullptr);
        // In the second case memory still holds the music index written at the end of the first,
        // so a zero count shows the old store was replaced.
        EXPECT_EQ(SaveLoadSystem::Data()->IntDictionary.Count(), 0u);
        EXPECT_EQ(SaveLoadSystem::Data()->Saver(), Loader);
        EXPECT_TRUE(Log.ContainsError(c.Reason));

        const auto backups = Dir.FilesStartingWith("PlayerProgressLoader-backup-");
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(backups[0].extension(), ".json");
        // Only the length is compared, because the time in the name varies; the sample shows its
        // shape.
        EXPECT_EQ(backups[0].filename().string().size(),
                  std::string("PlayerProgressLoader-backup-20250101-120000.json").size());
        EXPECT_EQ(ReadWholeFile(backups[0]), c.Text);
        EXPECT_TRUE(Log.ContainsError(backups[0].string()));

        // The original stays until an integer write stores the new store over it.
        EXPECT_EQ(StoredText(), c.Text);
        SaveLoadSystem::SaveLastMusicIndex(1);
        EXPECT_EQ(StoredText(), DataExtensions::ToJson(*SaveLoadSystem::Data()));
        EXPECT_EQ(ReadWholeFile(backups[0]), c.Text);
    }
}

TEST_F(FileStoreLoaderTest, ASecondLoadOfTheSameUnreadableTextKeepsTheFirstBackup) {
    PlayerPrefs::SetString("PlayerProgressLoader", kMismatchedLists);
    Loader->Initialize();
    // Nothing was written after the first load, so the same unreadable text is still stored and is
    // met again.
    Loader->Load();
    const auto backups = Dir.FilesStartingWith("PlayerProgressLoader-backup-");
    ASSERT_EQ(backups.size(), 1u) << "an identical copy is not written twice";
    EXPECT_EQ(ReadWholeFile(backups[0]), kMismatchedLists);
    EXPECT_EQ(SaveLoadedCount, 2);
    EXPECT_TRUE(Log.ContainsError(backups[0].string())) << "the second load names the copy it already has";
}

TEST_F(FileStoreLoaderTest, OnlyTheNewestFewBackupsAreKept) {
    std::vector<std::string> texts;
    // Three texts more than the limit, so the oldest three backups have to go.
    for (int n = 0; n < SaveBackups::MaxPerName + 3; ++n) {
        // The missing closing brace makes each text unreadable, and the number makes each one
        // different, since an identical copy would not be written again.
        texts.push_back("{\"unreadable\":" + std::to_string(n));
        PlayerPrefs::SetString("PlayerProgressLoader", texts.back());
        Loader->Load();
    }
    std::vector<std::string> kept;
    for (const auto& backup : Dir.FilesStartingWith("PlayerProgressLoader-backup-")) {
        kept.push_back(ReadWholeFile(backup));
    }
    // Directory order is unspecified, so both lists are sorted and compared by content rather than
    // by file name.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> newest(texts.end() - SaveBackups::MaxPerName, texts.end());
    std::sort(newest.begin(), newest.end());
    EXPECT_EQ(kept, newest);
}

TEST_F(LoaderTest, UnreadableStoreInAnInMemoryStoreIsKeptUnderABackupKey) {
    PlayerPrefs::SetString("PlayerProgressLoader", kMismatchedLists);
    Loader->Initialize();
    EXPECT_EQ(SaveLoadedCount, 1);
    EXPECT_TRUE(Log.ContainsError(kMismatchMessage));

    std::string backupKey;
    // This store has no directory for a backup file, so the copy is looked for among the
    // preference keys.
    for (const std::string& key : PlayerPrefs::Keys()) {
        if (key.rfind("PlayerProgressLoader.backup-", 0) == 0) {
            backupKey = key;
        }
    }
    ASSERT_FALSE(backupKey.empty());
    EXPECT_EQ(PlayerPrefs::GetString(backupKey, ""), kMismatchedLists);
    EXPECT_TRUE(Log.ContainsError("\"" + backupKey + "\""));
    // The original stays under its own key too; the backup is a copy, not a move.
    EXPECT_EQ(StoredText(), kMismatchedLists);
}
