// The touch-look field: which finger it follows, and what it publishes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Infrastructure/Services/AllServices.h"
#include "Services/Input/InputService.h"
#include "Services/Input/RotationField.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchTracking.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::InputService;
using game::RotationField;

namespace {

class InputRotationFieldTest : public peakrun::testing::EngineFixture {
protected:
    // The input system is static, so it is reset here and again in TearDown to keep the fingers
    // and queued events of one test out of the next. Initialize is called by hand, which makes the
    // field usable before any Step has run.
    void SetUp() override {
        EngineFixture::SetUp();
        InputSystem::Reset();
        Service = std::make_unique<InputService>(true);
        Field = GameObject::Create("LookField")->AddComponent<RotationField>(Service.get());
        Field->Initialize();  // what its Start does
    }
    void TearDown() override {
        EngineFixture::TearDown();
        InputSystem::Reset();
    }

    // One frame as the game runs it: the input update (finger reports), then the UI's pointer events
    // over the field, then the field's Update.
    void Frame(std::initializer_list<InputEvent> events, const std::function<void()>& pointerEvents = {}) {
        // Queued events are taken in by BeginFrame, and the pointer callbacks come after it so
        // that a press finds the finger already down. Update runs last and publishes the axis. The
        // counter is raised first, so the first frame is number 1 at 1/60 s.
        for (const InputEvent& event : events) {
            InputSystem::Queue(event);
        }
        ++_frame;
        InputSystem::BeginFrame(_frame, static_cast<double>(_frame) / 60.0);
        if (pointerEvents) {
            pointerEvents();
        }
        Field->Update();
    }
    static InputEvent Finger(std::int64_t finger, const char* what, Vector2 position) {
        return InputEvent::Touch(finger, what, position);
    }
    void PointerDown() { Field->OnPointerDown(); }
    void PointerUp() { Field->OnPointerUp(); }

    static void ExpectAxis(Vector2 expected) {
        EXPECT_NEAR(RotationField::Axis().x, expected.x, 1e-5);
        EXPECT_NEAR(RotationField::Axis().y, expected.y, 1e-5);
    }

    std::unique_ptr<InputService> Service;
    RotationField* Field = nullptr;

private:
    std::uint64_t _frame = 0;
};

TEST_F(InputRotationFieldTest, FingerTravelIsScaledAndDropsToZeroOnTheFrameAfterRelease) {
    Frame({Finger(0, "down", {100, 100})}, [&] { PointerDown(); });
    ExpectAxis({0, 0});
    Frame({Finger(0, "move", {110, 95})});
    ExpectAxis({0.4f, -0.2f});  // (10, -5) px x 0.1 x 0.4
    EXPECT_EQ(Service->Look(), RotationField::Axis());
    Frame({});
    ExpectAxis({0, 0});  // a finger at rest looks nowhere
    // The last position was (110, 95), so this is -20 px: -20 x 0.1 x 0.4 = -0.8.
    Frame({Finger(0, "move", {90, 95})});
    ExpectAxis({-0.8f, 0});
    Frame({Finger(0, "up", {90, 95})}, [&] { PointerUp(); });
    ExpectAxis({0, 0});
}

TEST_F(InputRotationFieldTest, SensitivityScalesTheTravel) {
    // Takes the place of the 0.1 in the scaling: 10 px x 0.5 x 0.4 = 2.0.
    Field->SetSensetivity(0.5f);
    Frame({Finger(0, "down", {0, 0})}, [&] { PointerDown(); });
    Frame({Finger(0, "move", {10, 0})});
    ExpectAxis({2.0f, 0});
}

TEST_F(InputRotationFieldTest, SecondFingerIsIgnoredWhileTheFirstHolds) {
    Frame({Finger(0, "down", {100, 100})}, [&] { PointerDown(); });
    const int first = Field->TrackedTouchId();
    Frame({Finger(1, "down", {300, 300})}, [&] { PointerDown(); });
    EXPECT_EQ(Field->TrackedTouchId(), first);
    // The second finger's 50 px would give 2.0; only the first finger's 10 px count.
    Frame({Finger(0, "move", {110, 100}), Finger(1, "move", {350, 300})});
    ExpectAxis({0.4f, 0});
}

TEST_F(InputRotationFieldTest, WhicheverFingerLiftsFirstReleasesTheField) {
    Frame({Finger(0, "down", {100, 100})}, [&] { PointerDown(); });
    Frame({Finger(1, "down", {300, 300})}, [&] { PointerDown(); });
    // OnPointerUp carries no finger, so the field lets go although the finger it tracks is still
    // down. That finger's 20 px in the same frame would otherwise give 0.8.
    Frame({Finger(1, "up", {300, 300}), Finger(0, "move", {120, 100})}, [&] { PointerUp(); });
    ExpectAxis({0, 0});
    Frame({Finger(0, "move", {140, 100})});
    ExpectAxis({0, 0});  // released until pressed again
}

TEST_F(InputRotationFieldTest, FingerOutsideThenASecondOnTheFieldTracksTheSecond) {
    Frame({Finger(0, "down", {50, 50})});  // on the on-screen stick, not the field
    Frame({Finger(1, "down", {400, 200})}, [&] { PointerDown(); });
    // The touch id is not the finger number passed in: finger 1, second to go down, has id 2.
    EXPECT_EQ(Field->TrackedTouchId(), 2);
    // Finger 0 travels 30 px sideways, which would show as 1.2 in x; the result holds only finger
    // 1's 10 px in y.
    Frame({Finger(0, "move", {80, 50}), Finger(1, "move", {400, 210})});
    ExpectAxis({0, 0.4f});
}

TEST_F(InputRotationFieldTest, DisablingTheServiceReleasesTheField) {
    Frame({Finger(0, "down", {100, 100})}, [&] { PointerDown(); });
    Frame({Finger(0, "move", {110, 100})});
    ExpectAxis({0.4f, 0});
    // The field listens to the service's Disabled event, so it is free at once, without another
    // frame. The 10 px moved afterwards publish nothing.
    Service->Disable();
    EXPECT_FALSE(Field->IsPressed());
    Frame({Finger(0, "move", {120, 100})});
    ExpectAxis({0, 0});
}

TEST_F(InputRotationFieldTest, MouseDragOnTheFieldLooksThroughTheTouchSimulation) {
    const auto mouse = [](const char* control, Vector2 v) {
        return InputEvent::Vector(InputDeviceKind::Mouse, control, v);
    };
    // No touch event is queued: the left button pressed at the mouse position stands in for a
    // finger, and the drag of (10, 5) px gives (0.4, 0.2) by the usual scaling.
    Frame({mouse("position", {200, 200}), InputEvent::Button(InputDeviceKind::Mouse, "leftButton", true)},
          [&] { PointerDown(); });
    Frame({mouse("position", {210, 205}), mouse("delta", {10, 5})});
    ExpectAxis({0.4f, 0.2f});
    EXPECT_EQ(Service->Look(), RotationField::Axis());
    EXPECT_EQ(Service->PlayerActions().Look().ReadValue<Vector2>(), Vector2()) << "the mouse binding is gone";
}

TEST_F(InputRotationFieldTest, StartSwitchesTouchOnAndDestroyUnsubscribes) {
    // Undoes the touch set-up made by Initialize in SetUp, so that the Step below has something to
    // switch on.
    Field->Disable();
    EXPECT_FALSE(TouchTracking::IsEnabled());
    EXPECT_FALSE(TouchTracking::IsMouseSimulationEnabled());
    auto* second = GameObject::Create("Other")->AddComponent<RotationField>(Service.get());
    EXPECT_EQ(Service->Disabled().SubscriberCount(), 2u) << "Awake follows the service";
    Step();
    EXPECT_TRUE(TouchTracking::IsEnabled()) << "Start initialised it";
    EXPECT_TRUE(TouchTracking::IsMouseSimulationEnabled());
    // The first field was already initialised in SetUp, yet it counts once here and not twice.
    EXPECT_EQ(TouchTracking::FingerDown().SubscriberCount(), 2u);  // both fields have started now

    Object::Destroy(&second->GetGameObject());
    Step();
    EXPECT_EQ(Service->Disabled().SubscriberCount(), 1u);
    EXPECT_EQ(TouchTracking::FingerDown().SubscriberCount(), 1u);
}

TEST_F(InputRotationFieldTest, WithoutAServiceGivenItTakesTheRegisteredOne) {
    game::AllServices::Container().RegisterSingle<game::IInputService>(Service.get());
    GameObject::Create("Registered")->AddComponent<RotationField>();
    EXPECT_EQ(Service->Disabled().SubscriberCount(), 2u);
    // The container is static and would otherwise keep a pointer to a service that dies with this
    // fixture.
    game::AllServices::Clear<game::IInputService>();
}

}  // namespace
