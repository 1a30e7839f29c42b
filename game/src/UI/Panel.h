#pragma once
// Panel: a screen region that opens and closes and tells listeners about it. Base of LobbyPanel and
// MobilePanel; also placed directly for plain panels.
//
// Open(bool open), in this order: sets the _panel object active (open) or inactive; raises OnOpen or
// OnClose (only when subscribed); calls AfterOpen(open). There is no guard: opening an open panel or
// closing a closed one repeats all three. Opening also hands the keyboard / gamepad selection to the
// first interactable control inside the panel when the selection is not already inside it, so every
// panel can be worked without a mouse.
// Field: "_panel" — the object that is the panel's visible content.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class Panel : public engine::Behaviour {
public:
    void Open() { Open(true); }
    void Close() { Open(false); }
    void Open(bool open);

    engine::Event<>& OnOpen() { return _onOpen; }
    engine::Event<>& OnClose() { return _onClose; }

    engine::GameObject* PanelObject() const { return _panel.Get(); }
    void SetPanelObject(engine::GameObject* panel) { _panel = panel; }
    bool IsOpen() const;

    void Reflect(engine::Fields& fields) override;

protected:
    // Called at the end of every Open(bool); does nothing here.
    virtual void AfterOpen(bool open);

private:
    void SelectFirstControl();

    engine::Ref<engine::GameObject> _panel;
    engine::Event<> _onOpen;
    engine::Event<> _onClose;
};

}  // namespace game
