/*
 * Drives the static input system one frame at a time, with no real devices or clock. A test builds
 * JSON text with Action, Binding or Wasd, wraps it with MapJson and turns it into an asset with
 * Load. It then passes events from the Key, Pad, Stick, Mouse and Finger helpers to Frame, which
 * queues them and steps the system. The input system is shared by the whole process, so it is
 * reset on both sides of every test.
 */
#pragma once
// A clean input system per test, frames stepped by hand, the log captured, and a short way to write
// action maps.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace peakrun::testing {

class InputTestFixture : public ::testing::Test {
protected:
    // Clears what code outside this fixture may have left behind; the reset in TearDown does the
    // same for whatever runs next.
    void SetUp() override { engine::InputSystem::Reset(); }
    void TearDown() override { engine::InputSystem::Reset(); }

    // Queues the events given, then runs one input frame.
    template <class... Events>
    void Frame(Events&&... events) {
        (engine::InputSystem::Queue(std::forward<Events>(events)), ...);
        // Raised before the call, so the first frame is number 1 at 1/60 s and frame 30 is at 0.5
        // s. Events are queued left to right beforehand and so belong to this frame; with no
        // arguments the frame simply passes.
        ++FrameIndex;
        engine::InputSystem::BeginFrame(FrameIndex, static_cast<double>(FrameIndex) / 60.0);
    }

    static engine::InputEvent Key(const char* key, bool down) { return engine::InputEvent::Key(key, down); }
    static engine::InputEvent Pad(const char* control, float value) {
        return engine::InputEvent::Axis(engine::InputDeviceKind::Gamepad, control, value);
    }
    static engine::InputEvent Stick(const char* control, engine::Vector2 value) {
        return engine::InputEvent::Vector(engine::InputDeviceKind::Gamepad, control, value);
    }
    static engine::InputEvent MouseVector(const char* control, engine::Vector2 value) {
        return engine::InputEvent::Vector(engine::InputDeviceKind::Mouse, control, value);
    }
    static engine::InputEvent MouseButton(const char* control, bool down) {
        return engine::InputEvent::Button(engine::InputDeviceKind::Mouse, control, down);
    }
    static engine::InputEvent Finger(std::int64_t finger, const char* what, engine::Vector2 position) {
        return engine::InputEvent::Touch(finger, what, position);
    }

public:
    // One map "Test" with the given actions and bindings (JSON array bodies).
    static std::string MapJson(const std::string& actions, const std::string& bindings) {
        // The arguments are pasted between the brackets as they are: several entries must already
        // be joined by commas, and an empty string gives an empty array.
        return R"({"name": "Test", "maps": [{"name": "Test", "id": "m1", "actions": [)" + actions +
               R"(], "bindings": [)" + bindings + R"(]}], "controlSchemes": []})";
    }
    // The id is derived from the name, so "Jump" gets "id-Jump" and two actions of one map need
    // different names. Text is not escaped, so a quote or backslash in an argument would break the
    // JSON.
    static std::string Action(const std::string& name, const std::string& type,
                              bool initialStateCheck = false) {
        return R"({"name": ")" + name + R"(", "type": ")" + type + R"(", "id": "id-)" + name +
               R"(", "expectedControlType": "", "processors": "", "interactions": "", )" +
               R"("initialStateCheck": )" + (initialStateCheck ? "true" : "false") + "}";
    }
    static std::string Binding(const std::string& action, const std::string& path,
                               const std::string& name = "", bool composite = false, bool part = false) {
        return R"({"name": ")" + name + R"(", "id": "", "path": ")" + path +
               R"(", "interactions": "", "processors": "", "groups": "", "action": ")" + action +
               R"(", "isComposite": )" + (composite ? "true" : "false") + R"(, "isPartOfComposite": )" +
               (part ? "true" : "false") + "}";
    }
    // A 2D-vector composite over four keys.
    static std::string Wasd(const std::string& action, const std::string& mode = "2DVector") {
        // The composite's head comes first, with the mode in place of a control path, and its four
        // parts follow directly, each flagged as a part and named for its direction.
        return Binding(action, mode, "WASD", true) + "," +
               Binding(action, "<Keyboard>/w", "up", false, true) + "," +
               Binding(action, "<Keyboard>/s", "down", false, true) + "," +
               Binding(action, "<Keyboard>/a", "left", false, true) + "," +
               Binding(action, "<Keyboard>/d", "right", false, true);
    }

protected:
    std::unique_ptr<engine::InputActionAsset> Load(const std::string& json) {
        std::string error;
        auto asset = engine::InputActionAsset::FromJson(json, "test.json", &error);
        // A parse failure marks the test failed and prints the parser's message, but null is still
        // returned, so a test that goes on must not dereference it.
        EXPECT_NE(asset, nullptr) << error;
        return asset;
    }

    // GoogleTest makes a new fixture object for each test, so the count starts again at 0.
    std::uint64_t FrameIndex = 0;
    engine::LogCapture Log{false};
};

}  // namespace peakrun::testing
