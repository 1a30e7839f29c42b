#pragma once
// Animator: named parameters (float, int, bool, trigger) that game code sets, and a small state
// machine over them, read from the `controller` field (format in AnimatorController.h). Voxel rigs
// and other presenters read the current state and its time.
//
// Contract
// - Parameters are declared by the controller. Setting or reading an undeclared name (or id), or
//   with the wrong type, logs one error per animator and name and does nothing (reads give 0/false).
//   A parameter is named by its string or by StringToHash(name); bools read triggers too.
// - A trigger stays set until a transition that tests it is taken (which resets it) or ResetTrigger.
// - Each Update (while enabled): the state's time advances by Time::DeltaTime() × speed × the
//   state's speed, then at most one transition is taken: any-state transitions first, then the
//   current state's, each list in order. A new state starts at time 0.
// - OnEnable restarts the machine: the default state at time 0, every trigger reset (floats, ints
//   and bools keep their values). So disabling then enabling an Animator, or its object, restarts it.
// - A controller that cannot be used as written (unknown type, mode, state or parameter) is
//   reported at Awake, one line per fault naming the object and the field; the faulty part is left
//   out and the rest runs.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    // The id of a parameter or state name (32-bit FNV-1a), stable across runs.
    static int StringToHash(std::string_view name);

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;

    // Playback speed, 1 = as authored; 0 holds the state's time (transitions still run).
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // "" when the controller has no states.
    const std::string& CurrentStateName() const;
    int CurrentStateHash() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name && !name.empty(); }
    // Seconds spent in the current state (scaled by the speeds).
    float CurrentStateTime() const { return _stateTime; }
    // Time in the state over its length; it counts on past 1 (a presenter wraps it for a looping
    // state and holds the last pose for one that does not loop).
    float NormalizedTime() const;
    bool CurrentStateLoops() const;
    // Switches to `state` now, at time 0. An unknown name is logged and changes nothing.
    void Play(std::string_view state);

    const AnimatorController& Controller() const { return _controller; }
    // Replaces the controller: checked, parameters at their defaults, machine restarted.
    void SetController(AnimatorController controller);

    void Reflect(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    enum class Type { Float, Int, Bool, Trigger };
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Parameter {
        std::string Name;
        int Hash = 0;
        Type ParameterType = Type::Float;
        float FloatValue = 0.0f;
        int IntValue = 0;
        bool BoolValue = false;
    };
    struct Condition {
        int ParameterIndex = 0;
        Mode ConditionMode = Mode::If;
        float Threshold = 0.0f;
    };
    struct Transition {
        int To = 0;
        std::vector<Condition> Conditions;
        bool HasExitTime = false;
        float ExitTime = 1.0f;
    };
    struct State {
        std::string Name;
        int Hash = 0;
        float Length = 1.0f;
        float Speed = 1.0f;
        bool Loop = true;
        std::vector<Transition> Transitions;
    };

    void Build();
    void Restart();
    bool BuildTransition(const AnimatorTransitionDef& def, const std::string& field, Transition& out) const;
    bool Holds(const Transition& transition) const;
    void Take(const Transition& transition);
    // The parameter of that name or id if it has one of the wanted types, else null (logged once).
    Parameter* Find(std::string_view name, std::initializer_list<Type> types) const;
    Parameter* Find(int id, std::initializer_list<Type> types) const;
    Parameter* Accept(Parameter* found, const std::string& label, std::initializer_list<Type> types) const;
    void ReportOnce(const std::string& key, const std::string& message) const;
    std::string Owner() const;

    AnimatorController _controller;
    float _speed = 1.0f;

    bool _built = false;
    mutable std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _anyState;
    int _defaultState = 0;
    int _state = -1;
    float _stateTime = 0.0f;
    mutable std::vector<std::string> _reported;  // names and ids already logged as unusable
};

}  // namespace engine
