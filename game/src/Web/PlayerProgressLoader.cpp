#include "Web/PlayerProgressLoader.h"

#include <optional>

#include "Data/DataExtensions.h"
#include "Logic/SaveLoadSystem.h"
#include "Web/SaveBackups.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

void PlayerProgressLoader::Initialize() {
    SaveLoadSystem::InitializePlayerData(this);
    if (!_listensToApplication) {
        _listensToApplication = true;
        engine::Application::FocusChanged().Add(this, &PlayerProgressLoader::OnApplicationFocus);
        engine::Application::PauseChanged().Add(this, &PlayerProgressLoader::OnApplicationPause);
        engine::Application::Quitting().Add(this, &PlayerProgressLoader::OnApplicationQuit);
    }
    engine::Object::DontDestroyOnLoad(&GetGameObject());
    LoadEditor();
}

bool PlayerProgressLoader::PersistStore() {
    PlayerData* data = SaveLoadSystem::Data();
    if (data == nullptr) {
        return false;
    }
    _saveBuffer.clear();
    DataExtensions::AppendJson(_saveBuffer, *data);
    engine::PlayerPrefs::SetString(PlayerProgressLoaderKey, _saveBuffer);
    return true;
}

void PlayerProgressLoader::OnApplicationFocus(bool focused) {
    if (!focused) {
        PersistOwnStore();
    }
}

void PlayerProgressLoader::OnApplicationPause(bool paused) {
    if (paused) {
        PersistOwnStore();
    }
}

void PlayerProgressLoader::OnApplicationQuit() {
    PersistOwnStore();
}

void PlayerProgressLoader::PersistOwnStore() {
    // Float and string writes wait for the next integer write; leaving the game must not lose them.
    if (PlayerData* data = SaveLoadSystem::Data(); data != nullptr && data->Saver() == this) {
        PersistStore();
    }
}

void PlayerProgressLoader::Save(bool /*endOfLevel*/) {
    if (!PersistStore()) {
        return;
    }

    if (engine::Time::GetTime() - _lastSavingTime < static_cast<float>(_saveTimeInSeconds)) {
        return;
    }
    if (!GetGameObject().ActiveInHierarchy()) {
        return;  // an inactive object runs no routines; the spacing simply waits for the next save
    }
    if (_saveCoroutine.IsValid()) {
        StopCoroutine(_saveCoroutine);
    }
    _saveCoroutine = StartCoroutine(SaveWebGl());
}

engine::Routine PlayerProgressLoader::SaveWebGl() {
    // The routine runs on this loader and ends with it, so `this` outlives every resume.
    co_await engine::SecondsRealtime(0.4f);
    _lastSavingTime = engine::Time::GetTime();
    _saveCoroutine = {};
}

void PlayerProgressLoader::Load() {
    LoadEditor();
}

void PlayerProgressLoader::HasNoSaves() {
    LoadEditor();
}

bool PlayerProgressLoader::HasLocalSaves() const {
    return !engine::PlayerPrefs::GetString(PlayerProgressLoaderKey, "").empty();
}

void PlayerProgressLoader::InitializeSaveLoadSystem() {
    SaveLoadSystem::InitializePlayerData(this);
}

void PlayerProgressLoader::CheckpointStore() {
    engine::PlayerPrefs::Checkpoint();
}

void PlayerProgressLoader::LoadEditor() {
    const std::optional<engine::PrefValue> stored = engine::PlayerPrefs::TryGet(PlayerProgressLoaderKey);
    if (!stored && engine::PlayerPrefs::HasKey(PlayerProgressLoaderKey)) {
        // The row is there but not as a value of its kind: keep its bytes before the next save replaces it.
        StartOnEmptyStore(engine::PlayerPrefs::RawValueText(PlayerProgressLoaderKey).value_or(""),
                          "the stored value does not fit its kind");
        return;
    }
    if (stored && stored->Type != engine::PrefValue::Kind::String) {
        StartOnEmptyStore(stored->Type == engine::PrefValue::Kind::Int ? std::to_string(stored->Int)
                                                                        : DataExtensions::FloatToJson(stored->Float),
                          std::string("it is stored as ") +
                              (stored->Type == engine::PrefValue::Kind::Int ? "an integer" : "a float") +
                              ", not as text");
        return;
    }
    const std::string text = stored ? stored->String : std::string();
    if (text.empty()) {
        _saveLoaded.Invoke();
        return;
    }
    SaveDataToGame(text);
}

void PlayerProgressLoader::SaveDataToGame(const std::string& text) {
    _hasSaves = !text.empty();
    engine::Debug::Log(std::string("_hasSaves ") + (_hasSaves ? "True" : "False"));

    std::string reason;
    std::shared_ptr<PlayerData> data = DataExtensions::ToDeserialized<PlayerData>(text, &reason);
    if (data == nullptr) {
        StartOnEmptyStore(text, reason);
        return;
    }
    SaveLoadSystem::SetPlayerData(std::move(data), this);
    if (_hasSaves) {
        _saveLoaded.Invoke();
    }
}

void PlayerProgressLoader::StartOnEmptyStore(const std::string& unreadable, const std::string& reason) {
    // Stopping here would leave the game in the start-up scene for good. The player's text is kept
    // instead, and the game goes on with an empty store.
    const std::string where = SaveBackups::Keep(PlayerProgressLoaderKey, unreadable);
    engine::Debug::LogError(std::string("PlayerProgressLoader: the save store under \"") + PlayerProgressLoaderKey +
                            "\" cannot be read (" + reason + "); a copy is kept in " + where +
                            " and the game starts on an empty store");
    SaveLoadSystem::InitializePlayerData(this);
    _saveLoaded.Invoke();
}

void PlayerProgressLoader::Reflect(engine::Fields& fields) {
    fields.Field("_saveTimeInSeconds", _saveTimeInSeconds);
}

void PlayerProgressLoader::OnDestroy() {
    if (_listensToApplication) {
        engine::Application::FocusChanged().Remove(this, &PlayerProgressLoader::OnApplicationFocus);
        engine::Application::PauseChanged().Remove(this, &PlayerProgressLoader::OnApplicationPause);
        engine::Application::Quitting().Remove(this, &PlayerProgressLoader::OnApplicationQuit);
        _listensToApplication = false;
    }
    if (PlayerData* data = SaveLoadSystem::Data(); data != nullptr && data->Saver() == this) {
        // The end of the run (or of the start-up scene's loader): what waits for an integer write goes in now.
        PersistStore();
        data->SetSaver(nullptr);
    }
    CheckpointStore();
    Singleton<PlayerProgressLoader>::OnDestroy();
}

PEAKRUN_REGISTER_COMPONENT(PlayerProgressLoader);

}  // namespace game
