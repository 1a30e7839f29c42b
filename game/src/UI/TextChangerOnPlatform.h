#pragma once
// TextChangerOnPlatform: on its first frame sets _text to _androidText on the phone, to _pcText on
// desktop. Fields: "_text" (a Text), "_androidText", "_pcText" (strings, shown as given).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class TextChangerOnPlatform : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> _text;
    std::string _androidText;
    std::string _pcText;
};

}  // namespace game
