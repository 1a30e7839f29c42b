/*
 * Runs a state machine described by an AnimatorController: callers set parameters, and Update
 * changes state when a transition's conditions on them hold. Build first turns the name-based
 * controller data into parameters, states and transitions linked by index, logging and leaving out
 * broken transitions; Restart then puts the machine in its default state. Each Update advances the
 * state time, tries the any-state transitions before the current state's own, and takes at most
 * one. Parameter access by name or id goes through Find, which logs a given misuse once until the
 * next Build.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Indexed by the numeric value of Type, so the order of the names must follow the enumerators.
// There is no range check.
const char* ParameterTypeName(int type) {
    static const char* const kNames[] = {"Float", "Int", "Bool", "Trigger"};
    return kNames[type];
}

}  // namespace

// 32-bit FNV-1a: xor in each byte, then multiply with unsigned wraparound. The result is returned
// as int, so ids can be negative.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Going through unsigned char stops bytes above 127 from being sign-extended, so ids are
        // the same whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// --- building -----------------------------------------------------------------------------------

void Animator::Reflect(Fields& fields) {
    fields.Field("speed", _speed);
    fields.Field("controller", _controller);
}

void Animator::Awake() {
    Build();
}

void Animator::OnEnable() {
    // Build normally ran in Awake; this covers being enabled before that. The restart below
    // happens on every enable, so a re-enabled animator begins again in its default state.
    if (!_built) {
        Build();
    }
    Restart();
}

// Rebuilding recreates the parameters from their defaults, so values set under the previous
// controller are lost, and ids resolve against the new parameter list.
void Animator::SetController(AnimatorController controller) {
    _controller = std::move(controller);
    Build();
    Restart();
}

std::string Animator::Owner() const {
    return "Animator on '" + GetGameObject().Name() + "'";
}

// The order matters: BuildTransition looks up parameters and states by name, so both lists must be
// complete before any transition is resolved.
void Animator::Build() {
    _built = true;
    _parameters.clear();
    _states.clear();
    _anyState.clear();
    // Forgetting earlier reports lets a mistake be logged again for the new build.
    _reported.clear();
    const std::string owner = Owner();

    for (std::size_t i = 0; i < _controller.Parameters.size(); ++i) {
        const AnimatorParameterDef& def = _controller.Parameters[i];
        const std::string field = owner + ": controller.parameters[" + std::to_string(i) + "]";
        static const std::pair<const char*, Type> kTypes[] = {
            {"Float", Type::Float}, {"Int", Type::Int}, {"Bool", Type::Bool}, {"Trigger", Type::Trigger}};
        const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                       [&](const auto& known) { return def.Type == known.first; });
        if (def.Name.empty()) {
            Debug::LogError(field + ".name: a parameter needs a name");
            continue;
        }
        if (type == std::end(kTypes)) {
            Debug::LogError(field + ".type: \"" + def.Type + "\" is not Float, Int, Bool or Trigger");
            continue;
        }
        // The first declaration wins. Names stay unique, which the lookups by name depend on.
        const bool duplicate = std::any_of(_parameters.begin(), _parameters.end(),
                                           [&](const Parameter& p) { return p.Name == def.Name; });
        if (duplicate) {
            Debug::LogError(field + ".name: \"" + def.Name + "\" is declared twice (this one left out)");
            continue;
        }
        Parameter parameter;
        parameter.Name = def.Name;
        // Cached so that Find can compare ints, and the same value callers get from StringToHash.
        parameter.Hash = StringToHash(def.Name);
        parameter.ParameterType = type->second;
        parameter.FloatValue = def.DefaultFloat;
        parameter.IntValue = def.DefaultInt;
        // Only a Bool takes its default from the controller. A Trigger starts unset even if
        // defaultBool is true.
        parameter.BoolValue = type->second == Type::Bool && def.DefaultBool;
        _parameters.push_back(std::move(parameter));
    }

    // Every definition yields a state, even a faulty one, so an index into _states is also an
    // index into _controller.States. The transition pass below relies on that match.
    for (const AnimatorStateDef& def : _controller.States) {
        State state;
        state.Name = def.Name;
        state.Hash = StringToHash(def.Name);
        // Zero, negative, NaN and infinite lengths become 1, which keeps the division in
        // NormalizedTime well defined.
        state.Length = def.Length > 0.0f && std::isfinite(def.Length) ? def.Length : 1.0f;
        // A negative or zero speed is kept; only non-finite values are replaced.
        state.Speed = std::isfinite(def.Speed) ? def.Speed : 1.0f;
        state.Loop = def.Loop;
        _states.push_back(std::move(state));
    }
    // A second pass, because a transition may name a state that is declared later in the list.
    for (std::size_t i = 0; i < _controller.States.size(); ++i) {
        const AnimatorStateDef& def = _controller.States[i];
        const std::string field = owner + ": controller.states[" + std::to_string(i) + "]";
        if (def.Name.empty()) {
            Debug::LogError(field + ".name: a state needs a name");
        } else if (!(def.Length > 0.0f)) {
            Debug::LogError(field + ".length: " + std::to_string(def.Length) + " is not positive; using 1");
        }
        for (std::size_t t = 0; t < def.Transitions.size(); ++t) {
            Transition transition;
            // A transition with any bad part is dropped whole, since losing just one condition
            // would make it fire too easily.
            if (BuildTransition(def.Transitions[t], field + ".transitions[" + std::to_string(t) + "]",
                                transition)) {
                _states[i].Transitions.push_back(std::move(transition));
            }
        }
    }
    for (std::size_t t = 0; t < _controller.AnyState.size(); ++t) {
        Transition transition;
        if (BuildTransition(_controller.AnyState[t],
                            owner + ": controller.anyState[" + std::to_string(t) + "]", transition)) {
            _anyState.push_back(std::move(transition));
        }
    }

    // Without a named default, or with an unknown one, the first state is used.
    _defaultState = 0;
    if (!_controller.DefaultState.empty()) {
        const auto found = std::find_if(_states.begin(), _states.end(),
                                        [&](const State& s) { return s.Name == _controller.DefaultState; });
        if (found == _states.end()) {
            Debug::LogError(owner + ": controller.defaultState: no state named \"" +
                            _controller.DefaultState + "\"; starting in the first state");
        } else {
            _defaultState = static_cast<int>(found - _states.begin());
        }
    }
    // -1 means there are no states. Update and the state getters test for it before indexing.
    _state = _states.empty() ? -1 : _defaultState;
    _stateTime = 0.0f;
}

// Resolves names to indices and checks that each mode suits its parameter's type. On false the
// problem has been logged and out may be partly filled, so the caller must discard it.
bool Animator::BuildTransition(const AnimatorTransitionDef& def, const std::string& field,
                               Transition& out) const {
    // If several states share a name, the first one is the target.
    const auto target =
        std::find_if(_states.begin(), _states.end(), [&](const State& s) { return s.Name == def.To; });
    if (target == _states.end()) {
        Debug::LogError(field + ".to: no state named \"" + def.To + "\" (transition left out)");
        return false;
    }
    out.To = static_cast<int>(target - _states.begin());
    out.HasExitTime = def.HasExitTime;
    out.ExitTime = def.ExitTime;
    for (std::size_t c = 0; c < def.Conditions.size(); ++c) {
        const AnimatorConditionDef& condition = def.Conditions[c];
        const std::string at = field + ".conditions[" + std::to_string(c) + "]";
        const auto parameter = std::find_if(_parameters.begin(), _parameters.end(), [&](const Parameter& p) {
            return p.Name == condition.Parameter;
        });
        if (parameter == _parameters.end()) {
            Debug::LogError(at + ".parameter: no parameter named \"" + condition.Parameter +
                            "\" (transition left out)");
            return false;
        }
        static const std::pair<const char*, Mode> kModes[] = {
            {"If", Mode::If},     {"IfNot", Mode::IfNot},   {"Greater", Mode::Greater},
            {"Less", Mode::Less}, {"Equals", Mode::Equals}, {"NotEqual", Mode::NotEqual}};
        const auto mode = std::find_if(std::begin(kModes), std::end(kModes),
                                       [&](const auto& known) { return condition.Mode == known.first; });
        const Type type = parameter->ParameterType;
        // Bool and Trigger accept If and IfNot, Float accepts Greater and Less, and Int accepts
        // Greater, Less, Equals and NotEqual. The test against the end of the table must come
        // first, because the rest dereferences mode.
        const bool fits =
            mode != std::end(kModes) &&
            ((type == Type::Bool || type == Type::Trigger)
                 ? (mode->second == Mode::If || mode->second == Mode::IfNot)
             : type == Type::Float ? (mode->second == Mode::Greater || mode->second == Mode::Less)
                                   : (mode->second != Mode::If && mode->second != Mode::IfNot));
        if (!fits) {
            Debug::LogError(at + ".mode: \"" + condition.Mode + "\" does not apply to the " +
                            ParameterTypeName(static_cast<int>(type)) + " parameter \"" + parameter->Name +
                            "\" (transition left out)");
            return false;
        }
        // Storing an index rather than a pointer is enough because the parameter list changes only
        // in Build, which also rebuilds the transitions.
        out.Conditions.push_back(
            {static_cast<int>(parameter - _parameters.begin()), mode->second, condition.Threshold});
    }
    return true;
}

// Clears pending triggers so that one set earlier can't fire a transition straight after the
// restart. Float, Int and Bool values are kept.
void Animator::Restart() {
    for (Parameter& parameter : _parameters) {
        if (parameter.ParameterType == Type::Trigger) {
            parameter.BoolValue = false;
        }
    }
    _state = _states.empty() ? -1 : _defaultState;
    _stateTime = 0.0f;
}

// --- running ------------------------------------------------------------------------------------

void Animator::Update() {
    if (_state < 0) {
        return;
    }
    // The time isn't wrapped for looping states, so it keeps growing: 5 seconds in a state of
    // length 2 at speed 1 gives a normalized time of 2.5.
    _stateTime += Time::DeltaTime() * _speed * _states[static_cast<std::size_t>(_state)].Speed;
    for (const Transition& transition : _anyState) {
        // Skipping the current state matters: with a condition that stays true, the transition
        // would otherwise re-enter its target and reset the time on every Update.
        if (transition.To != _state && Holds(transition)) {
            Take(transition);
            // One transition per Update, so list order is priority and a newly entered state is
            // first tested in the next call.
            return;
        }
    }
    // Unlike the any-state loop, a state's own transition may lead back to itself and restart it.
    for (const Transition& transition : _states[static_cast<std::size_t>(_state)].Transitions) {
        if (Holds(transition)) {
            Take(transition);
            return;
        }
    }
}

// All conditions must hold. A transition with no conditions and no exit time holds at once.
// Nothing is consumed here; triggers are cleared only when the transition is taken.
bool Animator::Holds(const Transition& transition) const {
    // Exit time is in state lengths: with length 2 and exit time 0.75 the transition is blocked
    // until the state time reaches 1.5. As the time isn't wrapped, later loops stay past that
    // point.
    if (transition.HasExitTime && NormalizedTime() < transition.ExitTime) {
        return false;
    }
    for (const Condition& condition : transition.Conditions) {
        const Parameter& p = _parameters[static_cast<std::size_t>(condition.ParameterIndex)];
        // Lets Greater and Less share one comparison for Float and Int. The value is unused for
        // Bool and Trigger parameters.
        const float value = p.ParameterType == Type::Float ? p.FloatValue : static_cast<float>(p.IntValue);
        bool holds = false;
        switch (condition.ConditionMode) {
            case Mode::If:
                holds = p.BoolValue;
                break;
            case Mode::IfNot:
                holds = !p.BoolValue;
                break;
            case Mode::Greater:
                holds = value > condition.Threshold;
                break;
            case Mode::Less:
                holds = value < condition.Threshold;
                break;
            case Mode::Equals:
                // BuildTransition allows equality only on Int parameters, so the float threshold
                // is rounded to the nearest integer first: 2.9 compares as 3.
                holds = p.IntValue == static_cast<int>(std::lround(condition.Threshold));
                break;
            case Mode::NotEqual:
                holds = p.IntValue != static_cast<int>(std::lround(condition.Threshold));
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Uses up the triggers that this transition's conditions name. Other triggers stay set and can
// still fire a later transition.
void Animator::Take(const Transition& transition) {
    for (const Condition& condition : transition.Conditions) {
        Parameter& p = _parameters[static_cast<std::size_t>(condition.ParameterIndex)];
        if (p.ParameterType == Type::Trigger) {
            p.BoolValue = false;
        }
    }
    _state = transition.To;
    _stateTime = 0.0f;
}

const std::string& Animator::CurrentStateName() const {
    // A static empty string, because the method returns a reference and needs something that
    // outlives the call when there is no state.
    static const std::string kNone;
    return _state < 0 ? kNone : _states[static_cast<std::size_t>(_state)].Name;
}

int Animator::CurrentStateHash() const {
    return _state < 0 ? 0 : _states[static_cast<std::size_t>(_state)].Hash;
}

// Build guarantees a positive length. The result can exceed 1, and can go below 0 when the speed
// is negative.
float Animator::NormalizedTime() const {
    return _state < 0 ? 0.0f : _stateTime / _states[static_cast<std::size_t>(_state)].Length;
}

bool Animator::CurrentStateLoops() const {
    return _state >= 0 && _states[static_cast<std::size_t>(_state)].Loop;
}

// Jumps to the state without looking at transitions or clearing triggers. Naming the current state
// restarts it; an unknown name leaves the state as it was.
void Animator::Play(std::string_view state) {
    const auto found =
        std::find_if(_states.begin(), _states.end(), [&](const State& s) { return s.Name == state; });
    if (found == _states.end()) {
        // The key prefix keeps this apart from a report about a parameter of the same name.
        ReportOnce("state:" + std::string(state),
                   Owner() + ": Play: no state named \"" + std::string(state) + "\"");
        return;
    }
    _state = static_cast<int>(found - _states.begin());
    _stateTime = 0.0f;
}

// --- parameters ---------------------------------------------------------------------------------

void Animator::ReportOnce(const std::string& key, const std::string& message) const {
    if (std::find(_reported.begin(), _reported.end(), key) == _reported.end()) {
        _reported.push_back(key);
        Debug::LogError(message);
    }
}

// The failure path of both Find overloads: it reports a missing parameter or a wrong type and
// returns null.
Animator::Parameter* Animator::Accept(Parameter* found, const std::string& label,
                                      std::initializer_list<Type> types) const {
    if (found == nullptr) {
        ReportOnce("name:" + label, Owner() + ": no parameter " + label);
        return nullptr;
    }
    if (std::find(types.begin(), types.end(), found->ParameterType) == types.end()) {
        // The message names just the first accepted type, so callers with several should list the
        // main one first. GetBool lists Bool, then Trigger, and so reports "not a Bool".
        ReportOnce("type:" + label, Owner() + ": parameter " + label + " is a " +
                                        ParameterTypeName(static_cast<int>(found->ParameterType)) +
                                        ", not a " + ParameterTypeName(static_cast<int>(*types.begin())));
        return nullptr;
    }
    return found;
}

namespace {

// The quotes become part of the label, and so of the report key. A type mismatch found by name or
// by id therefore counts as the same report.
std::string Quoted(std::string_view name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted.push_back('"');
    quoted.append(name);
    quoted.push_back('"');
    return quoted;
}

}  // namespace

// A null result means the misuse has already been reported, so callers only need to skip their
// work. The label string is built on failure alone, which keeps successful lookups free of that
// cost.
Animator::Parameter* Animator::Find(std::string_view name, std::initializer_list<Type> types) const {
    const int hash = StringToHash(name);
    for (Parameter& parameter : _parameters) {
        // The hash rejects most entries cheaply; the name comparison then rules out a collision.
        if (parameter.Hash == hash && parameter.Name == name) {
            if (std::find(types.begin(), types.end(), parameter.ParameterType) != types.end()) {
                return &parameter;
            }
            return Accept(&parameter, Quoted(name), types);
        }
    }
    return Accept(nullptr, Quoted(name), types);
}

// Only the hash is available here, so if two names collide, the one declared first is found.
Animator::Parameter* Animator::Find(int id, std::initializer_list<Type> types) const {
    for (Parameter& parameter : _parameters) {
        if (parameter.Hash == id) {
            if (std::find(types.begin(), types.end(), parameter.ParameterType) != types.end()) {
                return &parameter;
            }
            return Accept(&parameter, Quoted(parameter.Name), types);
        }
    }
    return Accept(nullptr, "with id " + std::to_string(id), types);
}

// Reports nothing when the name is absent, so it can be used to probe before a call that would
// log.
bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(_parameters.begin(), _parameters.end(),
                       [&](const Parameter& p) { return p.Name == name; });
}

// As in the other setters, a missing name or wrong type leaves every parameter unchanged.
void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(name, {Type::Float})) {
        p->FloatValue = value;
    }
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Find(id, {Type::Float})) {
        p->FloatValue = value;
    }
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name, {Type::Float});
    // A failed lookup reads as zero, which looks the same as a stored zero. The integer getters do
    // likewise, and GetBool returns false.
    return p != nullptr ? p->FloatValue : 0.0f;
}
float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id, {Type::Float});
    return p != nullptr ? p->FloatValue : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Find(name, {Type::Int})) {
        p->IntValue = value;
    }
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = Find(id, {Type::Int})) {
        p->IntValue = value;
    }
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name, {Type::Int});
    return p != nullptr ? p->IntValue : 0;
}
int Animator::GetInteger(int id) const {
    const Parameter* p = Find(id, {Type::Int});
    return p != nullptr ? p->IntValue : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, {Type::Bool})) {
        p->BoolValue = value;
    }
}
void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Find(id, {Type::Bool})) {
        p->BoolValue = value;
    }
}
bool Animator::GetBool(std::string_view name) const {
    // Reading accepts a Trigger too, showing whether it is still pending, while SetBool takes only
    // a Bool.
    const Parameter* p = Find(name, {Type::Bool, Type::Trigger});
    return p != nullptr && p->BoolValue;
}
bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id, {Type::Bool, Type::Trigger});
    return p != nullptr && p->BoolValue;
}
// The trigger stays set across Updates until a transition that tests it is taken, or until
// ResetTrigger, Restart or Build clears it.
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, {Type::Trigger})) {
        p->BoolValue = true;
    }
}
void Animator::SetTrigger(int id) {
    if (Parameter* p = Find(id, {Type::Trigger})) {
        p->BoolValue = true;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, {Type::Trigger})) {
        p->BoolValue = false;
    }
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = Find(id, {Type::Trigger})) {
        p->BoolValue = false;
    }
}

PEAKRUN_REGISTER_COMPONENT(Animator);

}  // namespace engine
