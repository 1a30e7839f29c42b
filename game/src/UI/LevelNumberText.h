#pragma once
// LevelNumberText: names the current level, "<translated LEVEL> <number>", from its first frame.
// Field: "_text".

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class LevelNumberText : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace game
