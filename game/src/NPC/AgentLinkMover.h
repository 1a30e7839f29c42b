#pragma once
// AgentLinkMover: carries its bot across the off-mesh links of its path, by m_Method (a parabolic leap
// by default). It turns off the navigation agent's own traversal; each time the agent stands on a
// link it raises StartJump, moves the bot along the link, completes it (the agent walks on from the
// link's end) and raises EndJump. While the time scale is 0 a leap hangs where it is and goes on
// after. The routine runs on the bot itself and stops with it.
//
// m_Curve: height offset over the link's progress 0..1, as (progress, height) keys joined by
// straight lines; no keys give no offset.

#include <vector>

#include "NPC/OffMeshLinkMoveMethod.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/core/Vector3.h"

namespace game {

class AgentLinkMover : public engine::Behaviour {
public:
    engine::Event<>& StartJump() { return _startJump; }
    engine::Event<>& EndJump() { return _endJump; }
    bool IsJumping() const { return _jumping; }

    // Height of m_Curve at `progress` (0 with no keys; the end keys hold beyond the ends).
    float CurveHeight(float progress) const;

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    engine::Routine Run();
    // Each traversal starts where the bot stands and ends at the link's end raised by the base offset.
    engine::Routine NormalSpeed();
    engine::Routine Parabola(float height, float duration);
    engine::Routine Curve(float duration);
    engine::Vector3 LinkEnd() const;

    OffMeshLinkMoveMethod m_Method = OffMeshLinkMoveMethod::Parabola;
    std::vector<engine::Vector2> m_Curve;
    float _jumpSpeed = 5.0f;

    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Event<> _startJump;
    engine::Event<> _endJump;
    bool _jumping = false;
};

}  // namespace game
