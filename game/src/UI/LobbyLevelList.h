#pragma once
// LobbyLevelList: which levels the lobby lists and how each one's button stands, from the level
// descriptions and the save.
//
// - Levels are listed from 1 while the level number does not pass the highest level reached
//   (MaxReachedLevel, 2 when nothing is saved, so a fresh save lists levels 1 and 2) nor the last
//   described level. A saved reached level beyond the descriptions lists every level once.
// - A listed level without a description is left out with one error line; the others are listed.
// - A level that its description opens for an advert and/or for gems stays locked until paid
//   (opened mark 1): its button is not interactable and the matching lock buttons show. Listing such a
//   level marks it -1 (SaveLevelNotOpened), so the level exits know to come back to the lobby instead.
// Main thread only; reads and writes the save store through SaveLoadSystem.

#include <memory>
#include <vector>

namespace game {

class LevelStaticData;

class LobbyLevelList {
public:
    struct Entry {
        int LevelNumber = 0;
        std::shared_ptr<LevelStaticData> Level;
        bool Interactable = true;
        bool ShowAdsLock = false;
        bool ShowGemsLock = false;
    };

    // The highest level reached that the lobby reads, with its default for a fresh save.
    static int ReachedLevel();
    // `levels` in ascending LevelNumber (IStaticDataService::GetAllLevels()).
    static std::vector<Entry> Build(const std::vector<std::shared_ptr<LevelStaticData>>& levels);
    // The lock rule of one listed level (marks it -1 when it stays locked).
    static Entry Locks(int levelNumber, bool forAds, bool forGems);

    // Pays `cost` gems for `levelNumber` when the balance covers it (leaving it at 0 or above) and marks
    // the level opened; false, with nothing changed, when the balance is short.
    static bool TryOpenForGems(int levelNumber, int cost);
    // Marks the level opened (mark 1).
    static void Open(int levelNumber);
};

}  // namespace game
