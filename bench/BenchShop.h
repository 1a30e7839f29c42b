#pragma once
// BenchShop: the lobby's skin shop as the shop benchmarks open it.
// Header-only, like BenchSupport.h; needs the game booted into the lobby.

#include <string>

#include "UI/Panel.h"
#include "UI/SkinPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModelPreview.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiDrawList.h"

namespace bench {

inline engine::GameObject* FindNamed(const std::string& name) {
    for (engine::GameObject* object : engine::SceneManager::ActiveScene().AllGameObjects()) {
        if (object->Name() == name) {
            return object;
        }
    }
    return nullptr;
}

// The lobby's shop: its panel and its list of skins, both null when the lobby has none.
struct Shop {
    game::Panel* Panel = nullptr;
    game::SkinPanels* Skins = nullptr;

    static Shop InLobby() {
        engine::GameObject* object = FindNamed("ShopPanel");
        if (object == nullptr) {
            return {};
        }
        return {object->GetComponent<game::Panel>(), object->GetComponent<game::SkinPanels>()};
    }
    bool Found() const { return Panel != nullptr && Skins != nullptr; }

    // What the player's tap on the shop button costs before the previews are drawn: the panel
    // opened, every skin panel set up, each live preview posed for its first frame, and the canvas
    // laid out and batched into `list`.
    void Open(engine::UiDrawList& list) const {
        Panel->Open(true);
        Skins->Initialize();
        for (engine::ModelPreview* preview : engine::ModelPreview::Active()) {
            preview->Advance(1.0f / 60.0f);
        }
        engine::Canvas::RebuildAll();
        engine::UiBatcher::Build(list);
    }
    void Close() const {
        Panel->Open(false);
        engine::Canvas::RebuildAll();
    }
};

}  // namespace bench
