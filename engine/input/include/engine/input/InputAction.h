#pragma once
// InputAction: a named game input ("Move", "Jump") fed by the bindings of its map.
//
// Values. Each frame (inside InputSystem::BeginFrame) an enabled action reads every binding it owns;
// the binding whose value has the largest magnitude wins, and the action takes its value (ties keep
// the earlier binding). A disabled action reads zero. ReadValue<float>() gives a scalar control's value
// or a vector's length; ReadValue<Vector2>() gives a vector, or (value, 0) for a scalar.
//
// Phases, raised as events with a CallbackContext:
// - Value: Started then Performed when the value leaves zero, Performed on every later change,
//   Canceled when it is back to zero. Enabling checks the current state: a stick already held starts
//   the action on the next frame.
// - Button: Started then Performed when the value reaches the press point (0.5), Canceled when it
//   drops below ReleasePoint. Without "initialStateCheck", a button already held when the action is
//   enabled is ignored until it is released.
// - PassThrough: Performed on every change of value (zero included).
// Disabling an action that is Started or Performed raises Canceled (it already reads zero then). The
// context of a Canceled phase always reads zero.
// Handlers may enable, disable or destroy actions, their own included.
//
// Ownership: an InputActionMap owns its actions; they live as long as their asset. Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionMap;

namespace detail {
struct ActionDriver;
}

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction {
public:
    // Release threshold of button actions (75% of the press point), so that a trigger resting near
    // the press point does not chatter.
    static constexpr float ReleasePoint = 0.375f;

    struct CallbackContext {
        InputAction* Action = nullptr;  // valid for the duration of the callback
        InputActionPhase Phase = InputActionPhase::Waiting;
        double Time = 0;  // unscaled seconds of the frame
        Vector2 Value;
        bool ValueIsVector = false;

        template <class T>
        T ReadValue() const;

        bool Started() const { return Phase == InputActionPhase::Started; }
        bool Performed() const { return Phase == InputActionPhase::Performed; }
        bool Canceled() const { return Phase == InputActionPhase::Canceled; }
    };
    using PhaseEvent = Event<const CallbackContext&>;
    // Internal to the module: one binding resolved to the controls it reads.
    struct Resolved;

    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionType Type() const { return _type; }
    const std::string& ExpectedControlType() const { return _expectedControlType; }
    const std::string& Processors() const { return _processors; }
    const std::string& Interactions() const { return _interactions; }
    bool InitialStateCheck() const { return _initialStateCheck; }
    InputActionMap& ActionMap() const { return *_map; }
    // "Map/Action", for messages.
    std::string QualifiedName() const;

    void Enable();
    void Disable();
    bool Enabled() const { return _enabled; }
    InputActionPhase Phase() const { return _phase; }
    // A button action at or past its press point (any action with a value at or above 0.5).
    bool IsPressed() const;

    template <class T>
    T ReadValue() const;

    PhaseEvent& Started() { return _started; }
    PhaseEvent& Performed() { return _performed; }
    PhaseEvent& Canceled() { return _canceled; }

    // This action's bindings in map order; a composite is followed by its parts.
    std::vector<InputBinding> Bindings() const;
    // Erases Bindings()[index] (a composite together with its parts). False, with an error logged,
    // when there is no such binding.
    bool EraseBinding(std::size_t index);

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    friend struct detail::ActionDriver;

    InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type);

    bool ChecksInitialState() const;
    void Resolve();  // rebuilds the control list from the map's bindings
    void Evaluate();
    void ResetState();
    // Raises one phase; false when the action died or was disabled during the handlers.
    bool Raise(InputActionPhase phase);

    InputActionMap* _map;
    std::string _name;
    std::string _id;
    InputActionType _type;
    std::string _expectedControlType;
    std::string _processors;
    std::string _interactions;
    bool _initialStateCheck = false;

    bool _enabled = false;
    bool _suppressed = false;  // held at enable time without an initial state check
    InputActionPhase _phase = InputActionPhase::Disabled;
    Vector2 _value;
    bool _valueIsVector = false;
    std::vector<Resolved> _resolved;
    std::shared_ptr<bool> _alive;

    PhaseEvent _started;
    PhaseEvent _performed;
    PhaseEvent _canceled;
};

namespace detail {
template <class T>
T ReadActionValue(Vector2 value, bool isVector) {
    if constexpr (std::is_same_v<T, float>) {
        return isVector ? value.Magnitude() : value.x;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return (isVector ? value.Magnitude() : value.x) >= 0.5f;
    } else {
        static_assert(sizeof(T) == 0, "ReadValue supports float, bool and Vector2");
    }
}
}  // namespace detail

template <class T>
T InputAction::CallbackContext::ReadValue() const {
    return detail::ReadActionValue<T>(Value, ValueIsVector);
}

template <class T>
T InputAction::ReadValue() const {
    return detail::ReadActionValue<T>(_enabled ? _value : Vector2{}, _valueIsVector);
}

}  // namespace engine
