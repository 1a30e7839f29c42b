#pragma once
// ChatPanelPositionChanger: holds the chat panel's rectangle for platform layouts. The phone keeps the
// authored place, and so does the desktop for now: it changes nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class ChatPanelPositionChanger : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

private:
    engine::Ref<engine::RectTransform> _rect;
};

}  // namespace game
