#pragma once
// PlayerProgressLoader: the scene component (in the start-up scene) that loads the game's save store
// from the preferences store at start-up, says when that is done (SaveLoaded) and writes the store back
// whenever the store asks (it is the store's ISaver).
//
// The whole store lives as one JSON text under the preferences key "PlayerProgressLoader"
// (DataExtensions::ToJson(PlayerData)). Every Save() writes it at once, synchronously, on the main
// thread: one integer write costs one serialisation of the whole store plus one preferences write. The
// preferences store never checkpoints on its own; CheckpointStore() does, and is called where a pause
// cannot be seen (behind the closed loading curtain) and when the loader is destroyed at exit.
//
// Unreadable stored text (not JSON, not the store's shape, a map whose key and value lists differ in
// length, or a row under the key that is not text) does not stop the game: the text is copied to a
// backup named with the time, beside the preferences file ("PlayerProgressLoader-backup-YYYYMMDD-HHMMSS.json";
// for an in-memory store, under the preferences key "PlayerProgressLoader.backup-YYYYMMDD-HHMMSS"; an
// identical copy is not written twice and only the newest few are kept, see SaveBackups), one error line gives the reason and
// the backup's place, and the game starts on an empty store with SaveLoaded raised as usual. The text
// itself stays under "PlayerProgressLoader" until the next integer write replaces it.
//
// Float and string writes wait for the next integer write, as the store's rule says; losing focus,
// going to the background, quitting (engine::Application) and the loader's destruction at the end of
// the run persist the store too, so a volume or nickname change is never lost on a normal exit.
//
// Survives scene loads once Initialize() has run. Main thread only.

#include <string>

#include "Web/ISaver.h"
#include "Web/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace game {

class PlayerProgressLoader : public Singleton<PlayerProgressLoader>, public ISaver {
public:
    static constexpr const char* PlayerProgressLoaderKey = "PlayerProgressLoader";

    // Loading has finished and SaveLoadSystem's store is ready. Raised inside Initialize() and Load().
    engine::Event<>& SaveLoaded() { return _saveLoaded; }
    // Offered for subscription; nothing raises it in this build.
    engine::Event<>& NeedChooseSave() { return _needChooseSave; }

    // Start-up: installs an empty store with this loader as saver, keeps the loader across scene loads
    // and loads the stored store (raising SaveLoaded before it returns). Called once, by the start-up
    // component.
    void Initialize();
    // Writes the whole store under "PlayerProgressLoader" (every call, no throttling), then starts the
    // timed save routine when at least _saveTimeInSeconds of game time have passed since it last ended.
    // `endOfLevel` is not consulted.
    void Save(bool endOfLevel) override;
    // Load again from the preferences store: a stored store replaces the current one (unsaved changes are
    // dropped) and SaveLoaded is raised again; with nothing stored the current store stays.
    void Load();
    void HasNoSaves();
    // Whether the preferences store holds a non-empty text under "PlayerProgressLoader".
    bool HasLocalSaves() const;
    // Gives SaveLoadSystem a new empty store with this loader as saver.
    void InitializeSaveLoadSystem();
    // Nothing to do outside a web build.
    void LoadWebGl() {}
    // Checkpoints the preferences store (engine::PlayerPrefs::Checkpoint): milliseconds of work, so only
    // behind the closed loading curtain or at exit.
    void CheckpointStore();

    // Whether stored text was found at the last load.
    bool HasSaves() const { return _hasSaves; }
    // Game time at which the timed save routine last finished (0 before it first has).
    float LastSavingTime() const { return _lastSavingTime; }

    void Reflect(engine::Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    // Writes the whole store under "PlayerProgressLoader"; false when there is no store.
    bool PersistStore();
    // Persists the store when it is the one this loader saves (the game's current store).
    void PersistOwnStore();
    void OnApplicationFocus(bool focused);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    void LoadEditor();
    void SaveDataToGame(const std::string& text);
    // Keeps a copy of what cannot be read (SaveBackups), says so once and installs an empty store.
    void StartOnEmptyStore(const std::string& unreadable, const std::string& reason);
    // Spaces out the timed saves: waits 0.4 s of real time, then notes the game time.
    engine::Routine SaveWebGl();

    int _saveTimeInSeconds = 2;
    float _lastSavingTime = 0.0f;
    engine::Coroutine _saveCoroutine;
    bool _hasSaves = false;
    bool _listensToApplication = false;
    std::string _saveBuffer;  // reused by every Save, so a save does not allocate
    engine::Event<> _saveLoaded;
    engine::Event<> _needChooseSave;
};

}  // namespace game
