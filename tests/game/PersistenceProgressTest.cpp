// The progress record in the save store: saving through the progress writers, loading back, and a
// stored record that cannot be read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/DataExtensions.h"
#include "Data/ISavedProgress.h"
#include "Data/PlayerProgress.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Logic/SaveLoadSystem.h"
#include "Services/PersistentProgress/PersistantProgressService.h"
#include "Services/SaveLoad/SaveLoadService.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/EngineFixture.h"

using namespace game;

namespace {

// Stands in for the hero's mover: writes its level and position into the record.
class ProgressWriterProbe : public engine::Behaviour, public ISavedProgress {
public:
    // Replaces the whole position entry, so when several probes run, the last one decides the
    // result. Yaw becomes the Y part of the rotation.
    void UpdateProgress(PlayerProgress& progress) override {
        ++Updates;
        progress.WorldData.PositionOnLevel = PositionOnLevel(Level, Position, Vector3Data(0.0f, Yaw, 0.0f));
    }
    // Empty because the tests compare the loaded record directly instead of applying it to an
    // object.
    void LoadProgress(PlayerProgress&) override {}

    int Level = 0;
    Vector3Data Position;
    float Yaw = 0.0f;
    int Updates = 0;
};

// Only the two lists, registration and Cleanup do anything; the creation calls are empty and the
// current objects are null.
class FakeGameFactory final : public IGameFactory {
public:
    std::vector<engine::Ref<ISavedProgressReader>>& ProgressReaders() override { return _readers; }
    std::vector<engine::Ref<ISavedProgress>>& ProgressWriters() override { return _writers; }
    void CreateHero(engine::Vector3, engine::Quaternion) override {}
    void CreateLevel(std::shared_ptr<LevelStaticData>) override {}
    void CreateHud(bool) override {}
    void CreateBots(engine::Vector3, std::shared_ptr<NPCSpawnInformation>,
                    std::shared_ptr<AllNPCInformation>) override {}
    void Cleanup() override {
        _readers.clear();
        _writers.clear();
    }
    Hero* CurrentHero() override { return nullptr; }
    HUD* CurrentHud() override { return nullptr; }
    std::shared_ptr<LevelStaticData> CurrentLevel() override { return nullptr; }
    // A writer is also a reader, so it goes into both lists. The lists hold engine references and
    // do not own the component.
    void RegisteredProgressWriter(ISavedProgress* writer) override {
        _writers.emplace_back(writer);
        _readers.emplace_back(writer);
    }

private:
    std::vector<engine::Ref<ISavedProgressReader>> _readers;
    std::vector<engine::Ref<ISavedProgress>> _writers;
};

class ProgressTest : public peakrun::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // With a null saver even integer writes would stay in memory, so these tests need no
        // preferences store.
        SaveLoadSystem::InitializePlayerData(nullptr);
        Progress.SetProgress(std::make_shared<PlayerProgress>(1));
    }
    void TearDown() override {
        SaveLoadSystem::ResetForTests();
        EngineFixture::TearDown();
    }

    ProgressWriterProbe* AddWriter(int level, Vector3Data position, float yaw) {
        // The new game object owns the probe; the returned pointer is valid only until that object
        // is destroyed.
        auto* writer = engine::GameObject::Create("writer")->AddComponent<ProgressWriterProbe>();
        writer->Level = level;
        writer->Position = position;
        writer->Yaw = yaw;
        Factory.RegisteredProgressWriter(writer);
        return writer;
    }
    std::string StoredRecord() { return SaveLoadSystem::GetString("Progress", "<none>"); }

    PersistantProgressService Progress;
    FakeGameFactory Factory;
    // Holds the addresses of the two members above, which must stay declared first so that they
    // are built before it and destroyed after it.
    SaveLoadService Service{&Progress, &Factory};
};

// The exact text of PlayerProgress(1): level 1 and zero vectors, with whole floats written as 0.0.
constexpr const char* kFreshLevel1 =
    R"({"WorldData":{"PositionOnLevel":{"LevelIndex":1,"Position":{"X":0.0,"Y":0.0,"Z":0.0},)"
    R"("Rotation":{"X":0.0,"Y":0.0,"Z":0.0}}}})";

}  // namespace

TEST_F(ProgressTest, SavingWithNoWriterStoresTheRecordUnchangedInMemoryOnly) {
    // StoredRecord spells the key out, so this ties that literal to the one the service uses.
    EXPECT_STREQ(SaveLoadService::ProgressKey, "Progress");
    Service.SaveProgress();
    EXPECT_EQ(StoredRecord(), kFreshLevel1);
    EXPECT_EQ(*Progress.Progress(), PlayerProgress(1));
}

TEST_F(ProgressTest, EveryLiveWriterFillsTheSameRecordInRegistrationOrder) {
    // Kept so the test can check by pointer that saving fills this very object.
    const std::shared_ptr<PlayerProgress> record = Progress.Progress();
    ProgressWriterProbe* first = AddWriter(2, {1.0f, 2.0f, 3.0f}, 45.0f);
    ProgressWriterProbe* gone = AddWriter(9, {9.0f, 9.0f, 9.0f}, 9.0f);
    ProgressWriterProbe* last = AddWriter(3, {12.5f, 4.0f, -7.25f}, 90.0f);
    engine::Object::Destroy(&gone->GetGameObject());
    // The frame completes the destruction, and gone must not be used after it. Its entry stays in
    // the factory's list, so saving has to skip a dead reference.
    engine::Runtime::Step(1.0f / 60.0f);

    Service.SaveProgress();

    EXPECT_EQ(first->Updates, 1);
    EXPECT_EQ(last->Updates, 1);
    EXPECT_EQ(Progress.Progress(), record);  // changed in place, never replaced
    // The first writer put in level 2 and the last one level 3, so level 3 with yaw 90 remains. A
    // 9 would mean the destroyed writer still ran.
    EXPECT_EQ(StoredRecord(),
              R"({"WorldData":{"PositionOnLevel":{"LevelIndex":3,"Position":{"X":12.5,"Y":4.0,"Z":-7.25},)"
              R"("Rotation":{"X":0.0,"Y":90.0,"Z":0.0}}}})");
}

TEST_F(ProgressTest, SavingTwiceWithoutMovementStoresTheSameText) {
    // 0.1 has no exact binary form, so the text also has to come out the same for a rounded float.
    AddWriter(2, {0.5f, 1.0f, 0.1f}, 180.0f);
    Service.SaveProgress();
    const std::string first = StoredRecord();
    Service.SaveProgress();
    EXPECT_EQ(StoredRecord(), first);
}

TEST_F(ProgressTest, LoadGivesANewRecordEqualToTheStoredOneOrNullWhenNoneIsStored) {
    EXPECT_EQ(Service.LoadProgress(), nullptr);

    AddWriter(3, {12.5f, 4.0f, -7.25f}, 90.0f);
    Service.SaveProgress();
    std::shared_ptr<PlayerProgress> loaded = Service.LoadProgress();
    ASSERT_NE(loaded, nullptr);
    // A different object with equal content: the pointers must differ while the values match.
    EXPECT_NE(loaded, Progress.Progress());
    EXPECT_EQ(*loaded, *Progress.Progress());
    EXPECT_EQ(loaded->WorldData.PositionOnLevel.LevelIndex, 3);
}

TEST_F(ProgressTest, UnreadableStoredRecordLoadsAsNoneAndStaysUntilANewRecordIsSaved) {
    // Valid JSON with a word where the level number belongs, so reading fails on the field, which
    // the error then names.
    const std::string corrupt = R"({"WorldData":{"PositionOnLevel":{"LevelIndex":"three"}}})";
    SaveLoadSystem::SetString("Progress", corrupt);

    EXPECT_EQ(Service.LoadProgress(), nullptr);
    EXPECT_TRUE(Log.ContainsError("the progress record under \"Progress\" cannot be read"));
    EXPECT_TRUE(Log.ContainsError("LevelIndex"));
    EXPECT_EQ(StoredRecord(), corrupt);
    // The second load must fail in the same way, since loading neither repairs nor removes the
    // stored text.
    EXPECT_EQ(Service.LoadProgress(), nullptr);
    EXPECT_EQ(StoredRecord(), corrupt);

    // Saves the level 1 record the service still holds, which replaces the unreadable text.
    Service.SaveProgress();
    EXPECT_EQ(StoredRecord(), kFreshLevel1);
    EXPECT_NE(Service.LoadProgress(), nullptr);
}

TEST_F(ProgressTest, SavingBeforeARecordExistsStoresNothing) {
    Progress.SetProgress(nullptr);
    Service.SaveProgress();
    // A null record leaves the key missing instead of storing an empty or null text.
    EXPECT_EQ(StoredRecord(), "<none>");
    EXPECT_TRUE(Log.ContainsError("no progress record to save"));
}
