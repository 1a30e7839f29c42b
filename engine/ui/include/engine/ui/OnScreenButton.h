#pragma once
// OnScreenButton: a touch button drawn on the screen that feeds a gamepad button ("controlPath",
// default "<Gamepad>/buttonNorth", the jump button), pressed while a pointer holds it down; being
// disabled lets go. Values reach the input stream as OnScreenStick's do.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class OnScreenButton final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool IsHeld() const { return _held; }
    const std::string& ControlPath() const { return _controlPath; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    void Reflect(Fields& fields) override;

protected:
    void OnDisable() override;

private:
    void Send(bool pressed);

    std::string _controlPath = "<Gamepad>/buttonNorth";
    bool _held = false;
    bool _reportedPath = false;
};

}  // namespace engine
