/*
 * Route calls append steps, and `Run` plays them in order, asking the current step before each
 * frame whether it is done and running one frame when it is not. A step compares the hero's
 * position with its target and turns the difference into wanted key states. Only changes against
 * the remembered state in `_keys` become input events. The hero's mover is looked up anew on each
 * use, so no pointer to it is kept between frames while a route runs.
 */
#include "CourseAutopilot.h"

#include <cmath>

#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"

namespace peakrun::testing {
namespace {

// Same order as `_keys`; the jump code addresses space directly as index 4.
constexpr const char* kKeyNames[5] = {"w", "a", "s", "d", "space"};
// The mover sets its air time to 100 when a jump starts.
constexpr float kJumpedAirTime = 99.0f;

}  // namespace

CourseAutopilot& CourseAutopilot::GoTo(float x, float z, float tolerance, Condition until) {
    Step step;
    step.StepKind = Step::Kind::GoTo;
    step.What = "go to (" + std::to_string(x) + ", " + std::to_string(z) + ")";
    // The height of 0 has no effect, because distance and steering use x and z only.
    step.Where = [x, z] { return engine::Vector3(x, 0.0f, z); };
    step.Tolerance = tolerance;
    step.Until = std::move(until);
    _route.push_back(std::move(step));
    return *this;
}

CourseAutopilot& CourseAutopilot::JumpTo(float x, float z, float tolerance) {
    // The overload gives its step a general label, so the coordinates are put in afterwards for
    // the failure text.
    JumpTo([x, z] { return engine::Vector3(x, 0.0f, z); }, tolerance);
    _route.back().What = "jump to (" + std::to_string(x) + ", " + std::to_string(z) + ")";
    return *this;
}

CourseAutopilot& CourseAutopilot::JumpTo(Target target, float tolerance) {
    Step step;
    step.StepKind = Step::Kind::JumpTo;
    step.What = "jump to a moving target";
    step.Where = std::move(target);
    step.Tolerance = tolerance;
    _route.push_back(std::move(step));
    return *this;
}

CourseAutopilot& CourseAutopilot::WaitUntil(std::string what, Condition condition) {
    Step step;
    step.StepKind = Step::Kind::WaitUntil;
    step.What = "wait until " + what;
    step.Until = std::move(condition);
    _route.push_back(std::move(step));
    return *this;
}

game::HeroMove* CourseAutopilot::Mover() const {
    game::GameFactory* factory = _game.Factory();
    game::Hero* hero = factory == nullptr ? nullptr : factory->CurrentHero();
    if (hero == nullptr) {
        hero = _game.FindComponent<game::Hero>();  // the lobby's own hero, placed by its scene
    }
    return hero == nullptr ? nullptr : hero->GetComponent<game::HeroMove>();
}

// A pass that finishes a step uses up budget without running a frame. With `maxFrames` 10 and two
// steps, at most 8 frames are played before success, plus the closing one.
bool CourseAutopilot::Run(std::uint64_t maxFrames) {
    std::size_t current = 0;
    std::uint64_t frames = 0;
    while (current < _route.size()) {
        if (frames++ >= maxFrames) {
            _failure = "step " + std::to_string(current) + " (" + _route[current].What + ") did not finish";
            if (game::HeroMove* mover = Mover()) {
                const engine::Vector3 at = mover->GetTransform().Position();
                _failure += "; the hero is at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                            std::to_string(at.z) + ")";
            }
            // These releases are queued without a frame being run, so they wait for the next frame
            // the caller plays.
            SetKeys(false, false, false, false, false);
            return false;
        }
        if (Drive(_route[current])) {
            ++current;
            continue;  // the next step decides this frame's keys
        }
        _game.RunFrames(1);
    }
    SetKeys(false, false, false, false, false);
    // One more frame lets the queued releases take effect before the caller continues.
    _game.RunFrames(1);
    return true;
}

bool CourseAutopilot::Drive(Step& step) {
    game::HeroMove* mover = Mover();
    // Without an enabled mover there is nothing to steer. A `GoTo` can still end here through its
    // condition, but a jump, which has none, waits for the mover to come back.
    if (step.StepKind == Step::Kind::WaitUntil || mover == nullptr || !mover->Enabled()) {
        SetKeys(false, false, false, false, false);
        return step.StepKind == Step::Kind::WaitUntil ? step.Until() : (step.Until && step.Until());
    }
    const engine::Vector3 hero = mover->GetTransform().Position();
    const engine::Vector3 target = step.Where();
    const float distance = engine::Vector3(target.x - hero.x, 0.0f, target.z - hero.z).Magnitude();

    if (step.StepKind == Step::Kind::GoTo) {
        // A given condition replaces the distance check: reaching the target does not end such a
        // step.
        if ((step.Until && step.Until()) || (!step.Until && distance <= step.Tolerance)) {
            return true;  // the next step sets the keys of this frame
        }
        Steer(target);
        return false;
    }

    // JumpTo: hold space until the jump has started, steering all the while.
    if (!step.Jumped && mover->TimeOnTheAir() >= kJumpedAirTime) {
        // Stays set for the rest of the step, so space is not pressed again after landing.
        step.Jumped = true;
    }
    if (distance > step.Tolerance) {
        Steer(target);
    } else {
        SetKeys(false, false, false, false, false);
    }
    SetKey(4, !step.Jumped);
    // Ground contact alone is not enough, since the hero also stands on the ground before taking
    // off.
    return step.Jumped && distance <= step.Tolerance && mover->Controller()->IsGrounded();
}

// Needs a mover; `Drive` has checked for one before calling.
void CourseAutopilot::Steer(engine::Vector3 target) {
    game::HeroMove* mover = Mover();
    const engine::Vector3 hero = mover->GetTransform().Position();
    const engine::Vector3 world(target.x - hero.x, 0.0f, target.z - hero.z);
    const float yaw = mover->CameraTransform() != nullptr ? mover->CameraTransform()->EulerAngles().y : 0.0f;
    // Turning by the negative yaw undoes the camera's turn. With the camera at yaw 90 and the
    // target along world +x, the local direction is +z, so W is held.
    const engine::Vector3 local = engine::Quaternion::Euler(0.0f, -yaw, 0.0f) * world;
    // 0 is forward (W), 90 is right (D); eight sectors of 45 degrees.
    const float angle = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
    // `%` keeps the sign of a negative number, hence the added 8. An angle of -100 rounds to -2
    // and becomes sector 6, which is left.
    const int sector = ((static_cast<int>(std::lround(angle / 45.0f)) % 8) + 8) % 8;
    // The ranges overlap at the odd sectors, which gives the diagonals: sector 1 holds W and D,
    // sector 7 holds W and A.
    const bool forward = sector == 7 || sector == 0 || sector == 1;
    const bool right = sector >= 1 && sector <= 3;
    const bool back = sector >= 3 && sector <= 5;
    const bool left = sector >= 5 && sector <= 7;
    // Space is passed on as it is, so steering does not interrupt a held jump key.
    SetKeys(forward, left, back, right, _keys[4]);
}

void CourseAutopilot::SetKeys(bool w, bool a, bool s, bool d, bool space) {
    const bool wanted[5] = {w, a, s, d, space};
    for (int i = 0; i < 5; ++i) {
        SetKey(i, wanted[i]);
    }
}

void CourseAutopilot::SetKey(int index, bool down) {
    // Holding a key queues one press, not one per frame.
    if (_keys[index] != down) {
        _keys[index] = down;
        engine::InputSystem::Queue(engine::InputEvent::Key(kKeyNames[index], down));
    }
}

}  // namespace peakrun::testing
