#pragma once
// OpenDevelopmentPanelButton: a hidden door to the development panel. On click adds 1 to _counter
// (0 when the scene loads); from the tenth click on activates _panel, which stays open; then raises
// ButtonClick. Field: "_panel".

#include "UI/ButtonMonoBehaivour.h"

namespace game {

class OpenDevelopmentPanelButton : public ButtonMonoBehaivour {
public:
    static constexpr int ClicksToOpen = 10;

    void OnButtonClick() override;
    int Counter() const { return _counter; }

    void Reflect(engine::Fields& fields) override;

private:
    engine::Ref<engine::GameObject> _panel;
    int _counter = 0;
};

}  // namespace game
