#pragma once
// OpenPanelButton: opens (or, with "_open" false, closes) a panel when clicked, then raises
// ButtonClick: the lobby's shop, gem-shop and settings buttons and their close buttons.
// Fields: "_button" (see ButtonMonoBehaivour), "_panel" (a Panel), "_open" (default true).

#include "UI/ButtonMonoBehaivour.h"

namespace game {

class Panel;

class OpenPanelButton : public ButtonMonoBehaivour {
public:
    void OnButtonClick() override;
    void Reflect(engine::Fields& fields) override;

private:
    engine::Ref<Panel> _panel;
    bool _open = true;
};

}  // namespace game
