#pragma once
// HeroShopAnimator: poses a hero preview model (in the shop and on the progress bar) by setting one
// integer parameter of its animator, "AnimationNumber" by default.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class HeroShopAnimator : public engine::Behaviour {
public:
    void SetAnimation(int number);

    void Reflect(engine::Fields& fields) override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _key = "AnimationNumber";
};

}  // namespace game
