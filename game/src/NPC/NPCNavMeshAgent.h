#pragma once
// NPCNavMeshAgent: a bot's will to run. Beside the bot's navigation agent it heads for the finish (or
// a side route's point), keeps one random speed for the whole run, and stops now and then: walk for
// a time drawn from _intervalBetweenStopInSeconds, stand for one drawn from
// _stoppingTimeIntervalInSeconds, and so on, on game time (a paused game holds the bot). The
// stop-and-go routine runs on the game's routine runner and ends when the bot is destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/core/Vector3.h"

namespace game {

class NPCNavMeshAgent : public engine::Behaviour {
public:
    // Heads for `finishPosition`, draws the bot's speed and starts stopping now and then.
    void Initialize(engine::Vector3 finishPosition);
    // The point the bot walks to now (the finish, or a side route's point).
    void SetMovementPoint(engine::Vector3 movementPoint);
    // The agent's speed becomes a draw within _speedBorders.
    void SetRandomSpeed();

    engine::Vector3 FinishPosition() const { return _finishPosition; }
    engine::Vector3 Destination() const { return _destination; }
    bool IsInitialized() const { return _initialized; }
    // Standing in one of its stops.
    bool IsStopped() const { return _isStopped; }

    engine::Event<>& Stopped() { return _stopped; }
    engine::Event<>& Moved() { return _moved; }

    // Which way the bot should face: along the link it is on, else along its velocity, else the
    // identity (no opinion: keep facing as it does).
    engine::Quaternion RotationVector() const;
    engine::Vector3 Velocity() const;
    engine::NavMeshAgent* Agent() const { return _agent.Get(); }

    void Reflect(engine::Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    static engine::Routine StopAndGo(engine::Ref<NPCNavMeshAgent> self);

    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Vector2 _speedBorders{3.0f, 5.0f};
    engine::Vector2 _intervalBetweenStopInSeconds{10.0f, 20.0f};
    engine::Vector2 _stoppingTimeIntervalInSeconds{1.0f, 5.0f};

    engine::Vector3 _finishPosition;
    engine::Vector3 _destination;
    engine::Event<> _stopped;
    engine::Event<> _moved;
    engine::Coroutine _moveRoutine;
    bool _initialized = false;
    bool _isStopped = false;
};

}  // namespace game
