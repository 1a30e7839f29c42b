#pragma once
// PointTrigger: a course point that redirects bots passing through its volume (its NPCTriggerEnter).
// The base listens and does nothing; GoUpPointTrigger and JumpDownPointTrigger say what happens.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class NPCTrigger;
class NPCTriggerEnter;

class PointTrigger : public engine::Behaviour {
public:
    virtual void OnEnter(NPCTrigger& npcTrigger);

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleEnter(NPCTrigger& npcTrigger);

    engine::Ref<NPCTriggerEnter> _triggerEnter;
    engine::Ref<NPCTriggerEnter> _subscribed;
};

}  // namespace game
