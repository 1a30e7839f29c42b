#pragma once
// GoToLinkButton: on click asks the operating system to open _url in the browser
// (engine::ExternalBrowser: http and https links only, started without a shell), then raises
// ButtonClick. Field: "_url".

#include <string>

#include "UI/ButtonMonoBehaivour.h"

namespace game {

class GoToLinkButton : public ButtonMonoBehaivour {
public:
    void OnButtonClick() override;
    void Reflect(engine::Fields& fields) override;

private:
    std::string _url;
};

}  // namespace game
