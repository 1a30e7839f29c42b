/*
 * Keeps a label in step with the static SavePointIndexChanged event. Awake subscribes and reads
 * the level's save-point count once, Start fills the label, and each event refills it with the new
 * index and the stored count.
 */
#include "UI/SavePointNumberText.h"

#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/CompositeFormat.h"
#include "Logic/SaveLoadSystem.h"
#include "StaticData/LevelStaticData.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

void SavePointNumberText::Reflect(engine::Fields& fields) {
    fields.Field("_text", _text);
    fields.Field("_template", _template);
}

void SavePointNumberText::Awake() {
    SaveLoadSystem::SavePointIndexChanged.Add(this, &SavePointNumberText::OnSavePointIndexChanged);
    if (IGameFactory* factory = AllServices::Container().Single<IGameFactory>()) {
        // Without a factory or a current level the count stays 0, and index 3 would show as "3/0".
        if (std::shared_ptr<LevelStaticData> level = factory->CurrentLevel()) {
            _savePointsCount = level->SavePointsCount;
        }
    }
}

void SavePointNumberText::Start() {
    UpdateText(SaveLoadSystem::CurrentSavePointIndex(0), _savePointsCount);
}

void SavePointNumberText::OnDestroy() {
    // The event is static and outlives this component, so a handler left in it would be called on
    // a destroyed object.
    SaveLoadSystem::SavePointIndexChanged.Remove(this, &SavePointNumberText::OnSavePointIndexChanged);
}

void SavePointNumberText::OnSavePointIndexChanged(int currentIndex) {
    UpdateText(currentIndex, _savePointsCount);
}

void SavePointNumberText::UpdateText(int index, int savePointsCount) {
    if (engine::Text* text = _text.Get()) {
        text->SetText(CompositeFormat::Format(_template, {index, savePointsCount}));
    }
}

PEAKRUN_REGISTER_COMPONENT(SavePointNumberText);

}  // namespace game
