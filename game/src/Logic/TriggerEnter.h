#pragma once
// TriggerEnter<T>: raises Enter once when a collider whose object carries a T comes into this
// object's trigger volume (the first physics step of the contact).

#include "Logic/Trigger.h"

namespace game {

template <class T>
class TriggerEnter : public Trigger<T> {
public:
    // Subscribers are called in subscription order with the toucher's T.
    engine::Event<T&>& Enter() { return _enter; }

    void OnTriggerEnter(engine::Collider& other) override {
        this->CheckComponentAndMakeAction(other, _enter);
    }

private:
    engine::Event<T&> _enter;
};

}  // namespace game
