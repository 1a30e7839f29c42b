#include "Web/SaveBatch.h"

#include "Logic/SaveLoadSystem.h"
#include "Web/PlayerData.h"

namespace game {

SaveBatch::SaveBatch() : _data(SaveLoadSystem::LoadPlayerData()) {
    if (_data != nullptr) {
        _saver = _data->Saver();
        _data->SetSaver(this);
    }
}

SaveBatch::~SaveBatch() {
    if (_data == nullptr) {
        return;
    }
    // A store installed meanwhile (a load) keeps its own saver; only ours is handed back.
    if (_data->Saver() == this) {
        _data->SetSaver(_saver);
    }
    if (_due && _saver != nullptr) {
        _saver->Save(false);
    }
}

void SaveBatch::Save(bool /*saveWithoutConditions*/) {
    _due = true;
}

}  // namespace game
