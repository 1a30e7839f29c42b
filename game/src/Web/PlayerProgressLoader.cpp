#include "Web/PlayerProgressLoader.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Data/DataExtensions.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& reason) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        reason = "cannot create the file";
        return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        reason = "the write failed";
        return false;
    }
    return true;
}

}  // namespace

void PlayerProgressLoader::Initialize() {
    SaveLoadSystem::InitializePlayerData(this);
    engine::Object::DontDestroyOnLoad(&GetGameObject());
    LoadEditor();
}

void PlayerProgressLoader::Save(bool /*endOfLevel*/) {
    PlayerData* data = SaveLoadSystem::Data();
    if (data == nullptr) {
        return;
    }
    _saveBuffer.clear();
    DataExtensions::AppendJson(_saveBuffer, *data);
    engine::PlayerPrefs::SetString(PlayerProgressLoaderKey, _saveBuffer);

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
    const std::string text = engine::PlayerPrefs::GetString(PlayerProgressLoaderKey, "");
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
        // Stopping here would leave the game in the start-up scene for good. The player's text is kept
        // instead, and the game goes on with an empty store.
        const std::string where = KeepUnreadableText(text);
        engine::Debug::LogError(std::string("PlayerProgressLoader: the save store under \"") +
                                PlayerProgressLoaderKey + "\" cannot be read (" + reason +
                                "); a copy is kept in " + where + " and the game starts on an empty store");
        SaveLoadSystem::InitializePlayerData(this);
        _saveLoaded.Invoke();
        return;
    }
    SaveLoadSystem::SetPlayerData(std::move(data), this);
    if (_hasSaves) {
        _saveLoaded.Invoke();
    }
}

std::string PlayerProgressLoader::KeepUnreadableText(const std::string& text) {
    const std::string stamp = TimeStamp();
    const std::string& prefsFile = engine::PlayerPrefs::Path();
    std::string fileFailure;
    if (!prefsFile.empty()) {
        namespace fs = std::filesystem;
        const fs::path dir = fs::path(prefsFile).parent_path();
        const std::string stem = std::string(PlayerProgressLoaderKey) + "-backup-" + stamp;
        fs::path file = dir / (stem + ".json");
        std::error_code ec;
        // Never overwrite an earlier backup (two loads within one second).
        for (int n = 1; fs::exists(file, ec) && n < 1000; ++n) {
            file = dir / (stem + "-" + std::to_string(n) + ".json");
        }
        std::string reason;
        if (WriteFile(file, text, reason)) {
            return "the file " + file.string();
        }
        fileFailure = " (the file " + file.string() + " could not be written: " + reason + ")";
    }
    std::string key = std::string(PlayerProgressLoaderKey) + ".backup-" + stamp;
    for (int n = 1; engine::PlayerPrefs::HasKey(key) && n < 1000; ++n) {
        key = std::string(PlayerProgressLoaderKey) + ".backup-" + stamp + "-" + std::to_string(n);
    }
    engine::PlayerPrefs::SetString(key, text);
    return "the preferences key \"" + key + "\"" + fileFailure;
}

void PlayerProgressLoader::Reflect(engine::Fields& fields) {
    fields.Field("_saveTimeInSeconds", _saveTimeInSeconds);
}

void PlayerProgressLoader::OnDestroy() {
    if (PlayerData* data = SaveLoadSystem::Data(); data != nullptr && data->Saver() == this) {
        data->SetSaver(nullptr);
    }
    CheckpointStore();
    Singleton<PlayerProgressLoader>::OnDestroy();
}

PEAKRUN_REGISTER_COMPONENT(PlayerProgressLoader);

}  // namespace game
