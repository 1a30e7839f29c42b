#pragma once
// Cutscene: an authored sequence of a level, played by the timeline player in `_cutscene` (on the
// same object, in the level's content). It plays when the level starts (`_playOnStart`) or when the
// hero runs into a CutsceneTrigger that names it; the CutsceneManager does the showing.
//
// Level start (one frame after its first frame): takes the level number; on a level played again
// (GameInformation::GameContinue) a cutscene whose shown mark is set can no longer be shown, and stops
// there; then it finds the manager and, when it plays on start, has the manager show it at once.
// A play-on-start cutscene never writes its own mark, so it plays at every load of its level.
//
// Show(): when it may be shown, the manager shows it (curtain first), then the shown mark is stored.
// The mark is an int in engine::PlayerPrefs (not in the game's save store) under _id followed by the
// level number; 1 means shown.
//
// A sequence that cannot be played (a fault in its file, a track naming an object that is not in the
// level) is logged once, naming the file and object, and the cutscene is skipped: input, HUD and
// camera stay as they are.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CutsceneManager;
class IGameFactory;

class Cutscene : public engine::Behaviour {
public:
    void Show();

    // The shown mark's key: _id + the level number's decimal text.
    std::string SaveId() const;
    bool IsTriggered() const;
    // Gives the cutscene a new identity (a random GUID text); for level authoring only.
    void GenerateId();

    const std::string& Id() const { return _id; }
    bool PlaysOnStart() const { return _playOnStart; }
    bool CanShow() const { return _canShow; }
    engine::TimelinePlayer* Player() const { return _cutscene.Get(); }

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    engine::Routine StartAfterLevelLoad();
    // The sequence can be played; logs once (through the player) when not.
    bool IsPlayable();

    engine::Ref<engine::TimelinePlayer> _cutscene;
    bool _playOnStart = false;
    std::string _id;

    engine::Ref<CutsceneManager> _cutsceneManager;
    int _currentLevelNumber = 0;
    IGameFactory* _gameFactory = nullptr;
    bool _canShow = false;
};

}  // namespace game
