#pragma once
// FlyingPlatform: a platform that travels between waypoints, waiting at each, and carries the hero
// standing on it.
//
// Each physics step, in this order:
//   1. standing at its waypoint for more than _timeOnPoint seconds of game time, it heads for the next
//      one (cyclically in _points order);
//   2. heading for a waypoint, the body moves straight towards it by at most _speed x the step length
//      (Rigidbody::MovePosition, never overshooting);
//   3. when the platform's position is closer than 0.1 to that waypoint, it has arrived: it is placed
//      exactly on it and the wait starts.
// It starts as if standing at waypoint 0 since game time 0, wherever it was placed. With one waypoint
// it never moves. Waits run on game time, so a paused game freezes it.
// Carrying: on every physics step in which the hero's controller is in _trigger, the controller is
// moved by the body's velocity x the step length (a move that collides and slides).
// Units: metres, seconds.

#include <vector>

#include "Logic/FlyingPoint.h"
#include "Logic/HeroTriggerListener.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class FlyingPlatform : public HeroStayListener {
public:
    int CurrentPointIndex() const { return _currentPointIndex; }
    int CurrentPlatformIndex() const { return _currentPlatformIndex; }
    float StartStandingTimeOnPoint() const { return _startStandingTimeOnPoint; }
    float Speed() const { return _speed; }
    float TimeOnPoint() const { return _timeOnPoint; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void OnHero(engine::CharacterController& controller) override;

    engine::Ref<engine::Rigidbody> _rigidbody;
    std::vector<engine::Ref<FlyingPoint>> _points;
    float _speed = 3.0f;
    float _timeOnPoint = 1.5f;
    bool _rotate = false;  // kept for content; not read

    int _currentPointIndex = 0;
    int _currentPlatformIndex = 0;
    float _startStandingTimeOnPoint = 0.0f;
};

}  // namespace game
