/*
 * Sets up a row of skin panels and keeps their selection exclusive. Initialize() gives each panel
 * its index as the skin number and then listens to its SkinSelected event, whose handler
 * SelectSkin() unselects the others. The panels listened to are recorded in _subscribed, so
 * Unsubscribe() can undo this on a repeated setup, on destroy and in the destructor.
 */
#include "UI/SkinPanels.h"

#include <string>

#include "Hero/SkinChanger.h"
#include "UI/SkinPanel.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(SkinPanels);

void SkinPanels::Reflect(engine::Fields& fields) {
    fields.Field("_skinPanels", _skinPanels);
}

void SkinPanels::Initialize() {
    const int selected = SkinChanger::SavedSkin(static_cast<int>(_skinPanels.size()),
                                                "SkinPanels on \"" + GetGameObject().Name() + "\"");
    Unsubscribe();
    for (std::size_t i = 0; i < _skinPanels.size(); ++i) {
        SkinPanel* panel = _skinPanels[i].Get();
        if (panel == nullptr) {
            continue;
        }
        panel->Initialize(static_cast<int>(i), static_cast<int>(i) == selected);
        // Listening starts after the panel's own setup, so a SkinSelected raised during that setup
        // does not reach SelectSkin().
        panel->SkinSelected().Add(this, &SkinPanels::SelectSkin);
        _subscribed.push_back(panel);
    }
}

void SkinPanels::SelectSkin(int selectedSkin) {
    for (std::size_t i = 0; i < _skinPanels.size(); ++i) {
        if (SkinPanel* panel = _skinPanels[i].Get(); panel != nullptr && static_cast<int>(i) != selectedSkin) {
            panel->UnselectSkin();
        }
    }
}

SkinPanels::~SkinPanels() {
    Unsubscribe();
}

void SkinPanels::OnDestroy() {
    Unsubscribe();
}

void SkinPanels::Unsubscribe() {
    for (std::size_t i = 0; i < _subscribed.size(); ++i) {
        // Only panels still alive hold our subscription.
        for (const engine::Ref<SkinPanel>& ref : _skinPanels) {
            // The recorded pointer is only compared here; it is dereferenced once a reference in
            // the row resolves to it.
            if (ref.Get() == _subscribed[i]) {
                _subscribed[i]->SkinSelected().Remove(this, &SkinPanels::SelectSkin);
                break;
            }
        }
    }
    _subscribed.clear();
}

}  // namespace game
