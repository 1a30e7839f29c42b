/*
 * Moves a body around a ring of waypoints using two indices: _currentPointIndex is the waypoint
 * aimed for and _currentPlatformIndex the last one reached. Equal indices mean the platform is
 * standing; FixedUpdate makes them differ when the wait is over and equal again on arrival. OnHero
 * reads the body's velocity to carry the hero along.
 */
#include "Logic/FlyingPlatform.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace game {

void FlyingPlatform::Awake() {
    ListenToTrigger("the platform does not carry the hero");
    if (_rigidbody == nullptr) {
        LogUnsetField("_rigidbody", "the platform does not move");
    }
}

void FlyingPlatform::FixedUpdate() {
    engine::Rigidbody* body = _rigidbody.Get();
    if (body == nullptr || _points.empty()) {
        return;
    }
    const int count = static_cast<int>(_points.size());
    if (_currentPointIndex == _currentPlatformIndex &&
        engine::Time::GetTime() - _startStandingTimeOnPoint > _timeOnPoint) {
        // Wraps at the end: with 3 points, index 2 gives (2 + 1) % 3 = 0. With one point the
        // result is 0 again, so the check below returns.
        _currentPointIndex = (_currentPointIndex + 1) % count;
    }
    if (_currentPointIndex == _currentPlatformIndex) {
        return;
    }
    FlyingPoint* target = _points[static_cast<std::size_t>(_currentPointIndex)].Get();
    if (target == nullptr) {
        return;  // a waypoint left empty or destroyed: the platform holds where it is
    }
    const engine::Vector3 position = body->Position();
    const engine::Vector3 destination = target->GetTransform().Position();
    body->MovePosition(
        engine::Vector3::MoveTowards(position, destination, _speed * engine::Time::FixedDeltaTime()));
    // Tests the position read before this step's move, against 0.1 squared to spare a square root.
    // A platform that began the step 0.05 away has arrived.
    if ((position - destination).SqrMagnitude() < 0.01f) {
        _currentPlatformIndex = _currentPointIndex;
        body->MovePosition(destination);
        _startStandingTimeOnPoint = engine::Time::GetTime();
    }
}

void FlyingPlatform::OnHero(engine::CharacterController& controller) {
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        controller.Move(body->Velocity() * engine::Time::FixedDeltaTime());
    }
}

void FlyingPlatform::Reflect(engine::Fields& fields) {
    fields.Field("_rigidbody", _rigidbody);
    fields.Field("_points", _points);
    fields.Field("_speed", _speed);
    fields.Field("_timeOnPoint", _timeOnPoint);
    fields.Field("_trigger", _trigger);
    fields.Field("_rotate", _rotate);
}

PEAKRUN_REGISTER_COMPONENT(FlyingPlatform);

}  // namespace game
