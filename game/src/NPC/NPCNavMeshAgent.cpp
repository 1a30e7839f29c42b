/*
 * Wraps the engine's navigation agent with a goal, a random speed and a cycle of stops. Initialize
 * must come first: it stores the finish, sets off towards it and starts StopAndGo, which then runs
 * beside whatever SetMovementPoint is asked to do. Stops halt the agent without touching its
 * destination, so the bot resumes towards the same point.
 */
#include "NPC/NPCNavMeshAgent.h"

#include <limits>

#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

void NPCNavMeshAgent::Reflect(engine::Fields& fields) {
    fields.Field("_agent", _agent);
    fields.Field("_speedBorders", _speedBorders);
    fields.Field("_intervalBetweenStopInSeconds", _intervalBetweenStopInSeconds);
    fields.Field("_stoppingTimeIntervalInSeconds", _stoppingTimeIntervalInSeconds);
}

// Call it once per bot: _moveRoutine holds a single handle, so OnDestroy can stop just the routine
// started last.
void NPCNavMeshAgent::Initialize(engine::Vector3 finishPosition) {
    _finishPosition = finishPosition;
    SetMovementPoint(finishPosition);
    SetRandomSpeed();
    _initialized = true;
    if (ICoroutineRunner* runner = AllServices::Container().Single<ICoroutineRunner>()) {
        _moveRoutine = runner->StartCoroutine(StopAndGo(engine::Ref<NPCNavMeshAgent>(this)));
    }
}

void NPCNavMeshAgent::SetMovementPoint(engine::Vector3 movementPoint) {
    // Only the current goal changes; _finishPosition stays, which lets a trigger send the bot back
    // to it later.
    _destination = movementPoint;
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetDestination(movementPoint);
    }
}

void NPCNavMeshAgent::SetRandomSpeed() {
    const float speed = engine::Random::Range(_speedBorders.x, _speedBorders.y);
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetSpeed(speed);
    }
}

// Static and given a Ref instead of this, because the bot may be destroyed during a wait. After
// each wait the pointer is fetched anew and the routine ends if it is null. With the default
// borders a bot might walk 14 s, stand 3 s, then draw both times afresh.
engine::Routine NPCNavMeshAgent::StopAndGo(engine::Ref<NPCNavMeshAgent> self) {
    while (true) {
        NPCNavMeshAgent* bot = self.Get();
        if (bot == nullptr) {
            co_return;
        }
        co_await engine::Seconds(
            engine::Random::Range(bot->_intervalBetweenStopInSeconds.x, bot->_intervalBetweenStopInSeconds.y));
        if ((bot = self.Get()) == nullptr) {
            co_return;
        }
        if (engine::NavMeshAgent* agent = bot->_agent.Get()) {
            agent->SetIsStopped(true);
        }
        // Set before the event goes out, so a listener that asks IsStopped() gets the new state.
        bot->_isStopped = true;
        bot->_stopped.Invoke();
        co_await engine::Seconds(
            engine::Random::Range(bot->_stoppingTimeIntervalInSeconds.x, bot->_stoppingTimeIntervalInSeconds.y));
        if ((bot = self.Get()) == nullptr) {
            co_return;
        }
        if (engine::NavMeshAgent* agent = bot->_agent.Get()) {
            agent->SetIsStopped(false);
        }
        bot->_isStopped = false;
        bot->_moved.Invoke();
    }
}

void NPCNavMeshAgent::OnDestroy() {
    // Without a runner at Initialize no routine was started and the handle is not valid.
    if (_moveRoutine.IsValid()) {
        if (ICoroutineRunner* runner = AllServices::Container().Single<ICoroutineRunner>()) {
            runner->StopCoroutine(_moveRoutine);
        }
        _moveRoutine = {};
    }
}

engine::Quaternion NPCNavMeshAgent::RotationVector() const {
    const engine::NavMeshAgent* agent = _agent.Get();
    if (agent == nullptr) {
        return engine::Quaternion::Identity();
    }
    // The link is tested first, so on a link the bot faces from its start to its end whatever its
    // velocity.
    if (agent->IsOnOffMeshLink()) {
        const engine::OffMeshLinkData link = agent->CurrentOffMeshLinkData();
        const engine::Vector3 along = link.EndPos - link.StartPos;
        // The limit is the smallest positive float, so this turns away zero-length vectors, which
        // have no direction to look along.
        if (along.SqrMagnitude() > std::numeric_limits<float>::denorm_min()) {
            return engine::Quaternion::LookRotation(along);
        }
        return engine::Quaternion::Identity();
    }
    const engine::Vector3 velocity = agent->Velocity();
    if (velocity.SqrMagnitude() > std::numeric_limits<float>::denorm_min()) {
        return engine::Quaternion::LookRotation(velocity);
    }
    return engine::Quaternion::Identity();
}

engine::Vector3 NPCNavMeshAgent::Velocity() const {
    const engine::NavMeshAgent* agent = _agent.Get();
    return agent != nullptr ? agent->Velocity() : engine::Vector3::Zero();
}

PEAKRUN_REGISTER_COMPONENT(NPCNavMeshAgent);

}  // namespace game
