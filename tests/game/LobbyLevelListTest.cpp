// The lobby's level list: which levels are listed for a save, how the advert and gem locks stand and
// open, and the progress bar's cells.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Logic/SaveLoadSystem.h"
#include "StaticData/LevelStaticData.h"
#include "UI/LobbyLevelList.h"
#include "UI/LobbyProgressBar/CellsSpawner.h"
#include "UI/LobbyProgressBar/LevelSkinsInformation.h"
#include "engine/core/Debug.h"
#include "game/support/CountingSaver.h"

using namespace game;

namespace {

using peakrun::testing::CountingSaver;

// Each test gets a fresh save and its own log. Saver is a member, so it is constructed before
// SetUp hands its address to the save system and destroyed only after TearDown has reset that
// system.
class LobbyLevelListTest : public ::testing::Test {
protected:
    void SetUp() override { SaveLoadSystem::InitializePlayerData(&Saver); }
    void TearDown() override { SaveLoadSystem::ResetForTests(); }

    // Describes a level with no locks unless asked for; cost matters only together with forGems.
    static std::shared_ptr<LevelStaticData> Level(int number, bool forAds = false, bool forGems = false, int cost = 0) {
        auto level = std::make_shared<LevelStaticData>();
        level->LevelNumber = number;
        level->Name = "LEVEL_" + std::to_string(number);
        level->OpenForAds = forAds;
        level->OpenForGems = forGems;
        level->GemsCost = cost;
        return level;
    }
    static std::vector<int> Numbers(const std::vector<LobbyLevelList::Entry>& entries) {
        std::vector<int> numbers;
        for (const LobbyLevelList::Entry& entry : entries) {
            numbers.push_back(entry.LevelNumber);
        }
        return numbers;
    }

    // Counts the saves made, which lets a test tell one combined save from two.
    CountingSaver Saver;
    engine::LogCapture Log{false};
};

// A fresh save already lists level 2 beside level 1. A highest level far beyond the data, 40 with
// three levels, lists what exists and logs nothing, unlike a gap between described levels, which
// the next test covers.
TEST_F(LobbyLevelListTest, TheListedLevelsFollowTheHighestLevelReached) {
    const std::vector<std::shared_ptr<LevelStaticData>> three = {Level(1), Level(2), Level(3)};
    EXPECT_EQ(Numbers(LobbyLevelList::Build(three)), (std::vector<int>{1, 2}));  // a fresh save

    SaveLoadSystem::TrySaveMaxReachedLevel(3);  // level 2 finished
    EXPECT_EQ(Numbers(LobbyLevelList::Build(three)), (std::vector<int>{1, 2, 3}));

    SaveLoadSystem::TrySaveMaxReachedLevel(40);
    EXPECT_EQ(Numbers(LobbyLevelList::Build(three)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Log.ErrorCount(), 0u);
}

TEST_F(LobbyLevelListTest, ALevelWithoutADescriptionIsLeftOutWithOneLineAndTheOthersStay) {
    // Level 4 is reached but level 2 is missing from the data, so the gap lies among levels that
    // should be listed.
    SaveLoadSystem::TrySaveMaxReachedLevel(4);
    EXPECT_EQ(Numbers(LobbyLevelList::Build({Level(1), Level(3), Level(4)})), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Log.ErrorCount(), 1u);
    EXPECT_TRUE(Log.ContainsError("level 2 has no description under \"Static Data/Levels\"; its button is left out"));
}

TEST_F(LobbyLevelListTest, LocksFollowTheLevelDataAndTheOpenedMark) {
    // An empty MarkBefore means the key is absent from the save, which is not the same as a stored
    // -1 for closed; 1 stands for opened. MarkAfter is what the save holds once the list has been
    // built.
    struct Case {
        bool ForAds, ForGems;
        std::optional<int> MarkBefore;
        bool Interactable, AdsLock, GemsLock;
        std::optional<int> MarkAfter;
    };
    // Building the list also writes: a locked level without a mark gets -1, while one without
    // locks gets none. A mark of 1 beats both locks, so with both flags set and mark 1 the level
    // is open and neither lock shows.
    const Case cases[] = {
        {false, false, std::nullopt, true, false, false, std::nullopt},
        {false, false, -1, true, false, false, -1},
        {true, false, std::nullopt, false, true, false, -1},
        {false, true, std::nullopt, false, false, true, -1},
        {true, true, -1, false, true, true, -1},
        {true, true, 1, true, false, false, 1},
        {false, true, 1, true, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ads " << c.ForAds << " gems " << c.ForGems << " mark "
                                        << c.MarkBefore.value_or(0));
        // All cases share one save, so the mark left by the case before has to go first; otherwise
        // the third case's -1 would still be there for the fourth, which must start with none.
        SaveLoadSystem::Data()->IntDictionary.Remove("LevelOpenedKey2");
        if (c.MarkBefore) {
            SaveLoadSystem::Data()->IntDictionary.Set("LevelOpenedKey2", *c.MarkBefore);
        }
        const std::vector<LobbyLevelList::Entry> entries = LobbyLevelList::Build({Level(1), Level(2, c.ForAds, c.ForGems, 5)});
        ASSERT_EQ(entries.size(), 2u);
        const LobbyLevelList::Entry& entry = entries[1];
        EXPECT_EQ(entry.Interactable, c.Interactable);
        EXPECT_EQ(entry.ShowAdsLock, c.AdsLock);
        EXPECT_EQ(entry.ShowGemsLock, c.GemsLock);
        // Find gives a pointer, null for an absent key, which keeps "no mark written" apart from
        // any stored number.
        const int* mark = SaveLoadSystem::Data()->IntDictionary.Find("LevelOpenedKey2");
        EXPECT_EQ(mark != nullptr ? std::optional<int>(*mark) : std::nullopt, c.MarkAfter);
    }
}

TEST_F(LobbyLevelListTest, AGemLockOpensAtExactlyItsPriceInOneSaveAndOneGemShortChangesNothing) {
    const std::vector<std::shared_ptr<LevelStaticData>> levels = {Level(1), Level(2, true, true, 30)};
    // More than a check: building the list puts the closed mark on a locked level that has none,
    // so the attempts below start from a list that has been shown.
    ASSERT_FALSE(LobbyLevelList::Build(levels)[1].Interactable);

    SaveLoadSystem::AddGems(29);
    // Read after the gems are added, so any save made by AddGems stays out of the comparison; the
    // refused attempt must then add none.
    const int saves = Saver.Saves;
    EXPECT_FALSE(LobbyLevelList::TryOpenForGems(2, 30));
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 29);
    EXPECT_TRUE(SaveLoadSystem::IsLevelClosed("2"));
    EXPECT_EQ(Saver.Saves, saves);

    SaveLoadSystem::AddGems(1);
    // A new baseline for the same reason, now with exactly 30 gems for a price of 30, so the
    // payment leaves 0.
    const int savesBeforePaying = Saver.Saves;
    EXPECT_TRUE(LobbyLevelList::TryOpenForGems(2, 30));
    EXPECT_EQ(SaveLoadSystem::GemsCount(), 0);
    EXPECT_TRUE(SaveLoadSystem::IsLevelOpened("2"));
    EXPECT_EQ(Saver.Saves, savesBeforePaying + 1);  // the payment and the opening land together
    // Opened either way, the level is listed with neither lock.
    const LobbyLevelList::Entry reopened = LobbyLevelList::Build(levels)[1];
    EXPECT_TRUE(reopened.Interactable);
    EXPECT_FALSE(reopened.ShowAdsLock || reopened.ShowGemsLock);
}

TEST(ProgressBarCells, CellsStandAgainstTheCurrentLevelAndCarryTheRewardSkinsInOrder) {
    LevelSkinsInformation skins;
    auto gold = std::make_shared<engine::Material>();
    auto neon = std::make_shared<engine::Material>();
    // Each entry pairs a material with the number of the cell that carries it. Gold comes twice,
    // and its second place, 12, lies beyond the eight cells asked for, so it must not appear.
    skins.Skins = {{gold, 5}, {neon, 7}, {gold, 12}};

    const std::vector<CellInformation> cells = CellsSpawner::CellsFor(8, &skins, 3);
    ASSERT_EQ(cells.size(), 8u);
    // With 3 as the current level, cells 1 and 2 are completed, cell 3 is current and the rest
    // come next.
    const State states[] = {State::Completed, State::Completed, State::Current, State::Next,
                            State::Next,      State::Next,      State::Next,    State::Next};
    // The index goes up by one at each reward cell and holds until the next: 0 through cell 4, 1
    // for cells 5 and 6, 2 from cell 7 on.
    const int animations[] = {0, 0, 0, 0, 1, 1, 2, 2};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE("cell " + std::to_string(i + 1));
        EXPECT_EQ(cells[i].State, states[i]);
        EXPECT_EQ(cells[i].AnimationIndex, animations[i]);
        // Here i counts from 0 while the skins count from 1, so cell 5 is index 4 and cell 7 is
        // index 6. The pointers are compared, so it must be the very same material.
        EXPECT_EQ(cells[i].Content, i == 4 ? gold : i == 6 ? neon : nullptr);
    }
    // Without reward skins every cell is plain.
    for (const CellInformation& cell : CellsSpawner::CellsFor(3, nullptr, 1)) {
        EXPECT_EQ(cell.Content, nullptr);
        EXPECT_EQ(cell.AnimationIndex, 0);
    }
}

}  // namespace
