/*
 * Works out the lobby's level list by walking level numbers and descriptions side by side, up to
 * the lower of the reached level and the last described one. Build asks Locks about each described
 * level, and Locks both reads and writes the save, so building the list is not free of side
 * effects. TryOpenForGems pays and then uses Open to set the mark that Locks checks next time.
 */
#include "UI/LobbyLevelList.h"

#include <string>

#include "Logic/SaveLoadSystem.h"
#include "StaticData/LevelStaticData.h"
#include "Web/SaveBatch.h"
#include "engine/core/Debug.h"

namespace game {
namespace {

constexpr int kReachedLevelOnAFreshSave = 2;

}  // namespace

int LobbyLevelList::ReachedLevel() {
    return SaveLoadSystem::MaxReachedLevel(kReachedLevelOnAFreshSave);
}

std::vector<LobbyLevelList::Entry> LobbyLevelList::Build(const std::vector<std::shared_ptr<LevelStaticData>>& levels) {
    std::vector<Entry> entries;
    int lastDescribed = 0;
    for (const std::shared_ptr<LevelStaticData>& level : levels) {
        if (level != nullptr && level->LevelNumber > lastDescribed) {
            lastDescribed = level->LevelNumber;
        }
    }
    const int reached = ReachedLevel();
    std::size_t cursor = 0;
    for (int levelNumber = 1; levelNumber <= reached && levelNumber <= lastDescribed; ++levelNumber) {
        // The cursor only moves forward, which is why the input must be in ascending order. Null
        // entries and repeats of a number already handled are stepped over here. With level 4
        // reached and descriptions 1, 2 and 4, number 3 finds the cursor on 4 and is reported,
        // then number 4 uses that same position.
        while (cursor < levels.size() && (levels[cursor] == nullptr || levels[cursor]->LevelNumber < levelNumber)) {
            ++cursor;
        }
        if (cursor == levels.size() || levels[cursor]->LevelNumber != levelNumber) {
            engine::Debug::LogError("LobbyLevelList: level " + std::to_string(levelNumber) +
                                    " has no description under \"Static Data/Levels\"; its button is left out");
            continue;
        }
        const std::shared_ptr<LevelStaticData>& level = levels[cursor];
        Entry entry = Locks(levelNumber, level->OpenForAds, level->OpenForGems);
        entry.Level = level;
        entries.push_back(std::move(entry));
    }
    return entries;
}

LobbyLevelList::Entry LobbyLevelList::Locks(int levelNumber, bool forAds, bool forGems) {
    Entry entry;
    entry.LevelNumber = levelNumber;
    const std::string number = std::to_string(levelNumber);
    if ((forAds || forGems) && !SaveLoadSystem::IsLevelOpened(number)) {
        // Reached only while the level is not opened, so an opened mark is never overwritten here.
        SaveLoadSystem::SaveLevelNotOpened(number);
        entry.ShowAdsLock = forAds;
        entry.ShowGemsLock = forGems;
        entry.Interactable = false;
    }
    return entry;
}

bool LobbyLevelList::TryOpenForGems(int levelNumber, int cost) {
    // Checked before anything is written: with 50 gems a cost of 50 passes and leaves 0, a cost of
    // 51 changes nothing.
    if (SaveLoadSystem::GemsCount() < cost) {
        return false;
    }
    // Paid and opened land together: a process killed in between must not keep the gems and the lock.
    SaveBatch batch;
    SaveLoadSystem::AddGems(-cost);
    Open(levelNumber);
    return true;
}

void LobbyLevelList::Open(int levelNumber) {
    SaveLoadSystem::SaveLevelOpened(std::to_string(levelNumber));
}

}  // namespace game
