#pragma once
// CourseAutopilot: plays a level with the real keyboard controls (W, A, S, D and space, queued as
// live key events), following a route of simple steps. Used to record the level fixtures
// (tests/game/fixtures/levelN.input): the recording of such a run replays the same run exactly.
//
// Steering: every frame the direction to the step's target is taken into the camera's frame (the
// mover walks relative to the camera's yaw) and the nearest of the eight key directions is held.
// Jumps are held until the mover has left the ground. Key changes are queued before the frame they
// are meant for, so they act one frame later, as a player's would.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/support/GameHarness.h"

namespace game {
class HeroMove;
}

namespace peakrun::testing {

class CourseAutopilot {
public:
    using Target = std::function<engine::Vector3()>;
    using Condition = std::function<bool()>;

    explicit CourseAutopilot(GameHarness& game) : _game(game) {}

    // Walks to (x, z) until within `tolerance`, or until `until` holds when given.
    CourseAutopilot& GoTo(float x, float z, float tolerance = 0.3f, Condition until = nullptr);
    // Jumps, steers to the target while in the air, and ends once landed within `tolerance`.
    CourseAutopilot& JumpTo(float x, float z, float tolerance = 0.3f);
    CourseAutopilot& JumpTo(Target target, float tolerance = 0.3f);
    // Stands still (no keys) until `condition` holds.
    CourseAutopilot& WaitUntil(std::string what, Condition condition);

    // Plays the route; false (with the step that did not finish in `Failure()`) when `maxFrames` ran
    // out first. Ends with every key released.
    bool Run(std::uint64_t maxFrames);
    const std::string& Failure() const { return _failure; }

    // The current hero's mover (the level's, else the one the scene holds), or null.
    game::HeroMove* Mover() const;

private:
    struct Step {
        enum class Kind { GoTo, JumpTo, WaitUntil };
        Kind StepKind = Kind::GoTo;
        std::string What;
        Target Where;
        float Tolerance = 0.3f;
        Condition Until;
        bool Jumped = false;
    };

    // Decides the keys for this frame; true when the step is done.
    bool Drive(Step& step);
    void Steer(engine::Vector3 target);
    void SetKeys(bool w, bool a, bool s, bool d, bool space);
    void SetKey(int index, bool down);

    GameHarness& _game;
    std::vector<Step> _route;
    bool _keys[5] = {false, false, false, false, false};  // w a s d space
    std::string _failure;
};

}  // namespace peakrun::testing
