#pragma once
// TriggerStay<T>: raises Stay on every physics step (50 Hz, not per frame) in which a collider whose
// object carries a T is inside this object's trigger volume, also while it does not move.

#include "Logic/Trigger.h"

namespace game {

template <class T>
class TriggerStay : public Trigger<T> {
public:
    // Subscribers are called in subscription order with the toucher's T.
    engine::Event<T&>& Stay() { return _stay; }

    void OnTriggerStay(engine::Collider& other) override { this->CheckComponentAndMakeAction(other, _stay); }

private:
    engine::Event<T&> _stay;
};

}  // namespace game
