#pragma once
// GradientColor: the two colours of a progress-bar cell's gradient.

#include "engine/core/Color.h"

namespace engine {
class Fields;
}

namespace game {

struct GradientColor {
    engine::Color Color1;
    engine::Color Color2;

    void Reflect(engine::Fields& fields);
};

}  // namespace game
