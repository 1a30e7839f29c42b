/*
 * Polls the navigation agent once a frame and, when it stands on an off-mesh link, moves the bot
 * across by hand. Run picks the traversal from m_Method and waits for it to finish before
 * completing the link. The traversals read their target from LinkEnd and write the transform
 * directly, one step per frame. The agent is looked up again after a wait, since it may have gone
 * in the meantime.
 */
#include "NPC/AgentLinkMover.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

void AgentLinkMover::Reflect(engine::Fields& fields) {
    fields.Field("m_Method", m_Method);
    fields.Field("m_Curve", m_Curve);
    fields.Field("_jumpSpeed", _jumpSpeed);
}

void AgentLinkMover::Start() {
    _agent = GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetAutoTraverseOffMeshLink(false);
        StartCoroutine(Run());
    }
}

// The routine belongs to this component (it stops when the bot is deactivated or destroyed), so its
// frame may use `this`; the agent sits on the same object and dies with it.
engine::Routine AgentLinkMover::Run() {
    while (true) {
        engine::NavMeshAgent* agent = _agent.Get();
        if (agent == nullptr) {
            co_return;
        }
        if (agent->IsOnOffMeshLink()) {
            // The flag is set before StartJump and cleared before EndJump, so listeners to either
            // event read the matching IsJumping.
            _jumping = true;
            _startJump.Invoke();
            switch (m_Method) {
                // Adds no movement of its own; completing the link below is the whole traversal.
                case OffMeshLinkMoveMethod::Teleport:
                    break;
                case OffMeshLinkMoveMethod::NormalSpeed:
                    co_await NormalSpeed();
                    break;
                case OffMeshLinkMoveMethod::Parabola:
                    co_await Parabola(2.0f, 0.5f);
                    break;
                case OffMeshLinkMoveMethod::Curve:
                    co_await Curve(0.5f);
                    break;
            }
            if ((agent = _agent.Get()) == nullptr) {
                co_return;
            }
            agent->CompleteOffMeshLink();
            _jumping = false;
            _endJump.Invoke();
        }
        // Gives up the frame on every pass; without it the loop would spin forever while the agent
        // is off a link.
        co_await engine::NextFrame();
    }
}

// Without an agent the bot's own position is returned, so a traversal has no distance to cover.
engine::Vector3 AgentLinkMover::LinkEnd() const {
    const engine::NavMeshAgent* agent = _agent.Get();
    return agent != nullptr ? agent->CurrentOffMeshLinkData().EndPos + engine::Vector3(0, agent->BaseOffset(), 0)
                            : GetTransform().Position();
}

engine::Routine AgentLinkMover::NormalSpeed() {
    const engine::Vector3 end = LinkEnd();
    // The exact comparison relies on MoveTowards landing on the end itself in its last step.
    while (_agent.Get() != nullptr && GetTransform().Position() != end) {
        GetTransform().SetPosition(engine::Vector3::MoveTowards(
            GetTransform().Position(), end, _agent.Get()->Speed() * engine::Time::DeltaTime()));
        co_await engine::NextFrame();
    }
}

// With _jumpSpeed 5 and duration 0.5, the main time term takes 0.1 s per metre, so a 10 m link
// takes a little under 1 s once the growing term is added.
engine::Routine AgentLinkMover::Parabola(float height, float duration) {
    const engine::Vector3 start = GetTransform().Position();
    const engine::Vector3 end = LinkEnd();
    const float distance = engine::Vector3::Distance(start, end);
    // The distance is a divisor in the time step below, so a near-zero one must not get there.
    if (distance < 1e-4f) {
        co_return;  // already at the end: nothing to leap
    }
    float t = 0.0f;
    // Feeds the growing term: 0.5 s into the leap it adds 0.001 to t in each frame.
    const float startTime = engine::Time::GetTime();
    while (t < 1.0f) {
        // A paused game holds the leap where it is: the time term below would still grow.
        if (engine::Time::TimeScale() == 0.0f) {
            co_await engine::NextFrame();
            continue;
        }
        // Zero at both ends and equal to height halfway: for height 2, t = 0.25 gives 1.5 and t =
        // 0.5 gives 2.
        const float yOffset = height * 4.0f * (t - t * t);
        GetTransform().SetPosition(engine::Vector3::Lerp(start, end, t) + engine::Vector3(0, yOffset, 0));
        // About the same time per metre whatever the link's length; a long leap speeds up as it goes.
        t += _jumpSpeed * engine::Time::DeltaTime() / (duration * distance) +
             (engine::Time::GetTime() - startTime) / 500.0f;
        co_await engine::NextFrame();
    }
}

// Takes the same time for any link length and ignores _jumpSpeed: with duration 0.5 and 0.02 s
// frames, t grows by 0.04 a frame.
engine::Routine AgentLinkMover::Curve(float duration) {
    const engine::Vector3 start = GetTransform().Position();
    const engine::Vector3 end = LinkEnd();
    float t = 0.0f;
    while (t < 1.0f) {
        GetTransform().SetPosition(engine::Vector3::Lerp(start, end, t) + engine::Vector3(0, CurveHeight(t), 0));
        t += engine::Time::DeltaTime() / duration;
        co_await engine::NextFrame();
    }
}

// Expects the keys in ascending progress, as the first key at or past progress closes the segment.
// With keys (0, 0), (0.5, 1) and (1, 0), progress 0.25 gives 0.5.
float AgentLinkMover::CurveHeight(float progress) const {
    if (m_Curve.empty()) {
        return 0.0f;
    }
    if (progress <= m_Curve.front().x) {
        return m_Curve.front().y;
    }
    for (std::size_t i = 1; i < m_Curve.size(); ++i) {
        const engine::Vector2& a = m_Curve[i - 1];
        const engine::Vector2& b = m_Curve[i];
        if (progress <= b.x) {
            const float span = b.x - a.x;
            return span > 0.0f ? a.y + (b.y - a.y) * (progress - a.x) / span : b.y;
        }
    }
    return m_Curve.back().y;
}

PEAKRUN_REGISTER_COMPONENT(AgentLinkMover);

}  // namespace game
