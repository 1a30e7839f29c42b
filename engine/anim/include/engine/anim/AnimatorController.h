#pragma once
// AnimatorController: an Animator's parameters and state machine as content writes them, in the
// Animator's `controller` field:
//
//   "controller": {
//     "parameters": [{"name": "Speed", "type": "Float", "defaultFloat": 0},
//                    {"name": "Jump", "type": "Trigger"}],
//     "defaultState": "Idle",
//     "states": [
//       {"name": "Idle", "length": 1, "loop": true, "speed": 1,
//        "transitions": [{"to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater",
//                                                     "threshold": 0.1}]}]},
//       {"name": "Run", "transitions": [...]}],
//     "anyState": [{"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]}]
//   }
//
// Parameter types: Float, Int, Bool, Trigger. Condition modes: Greater and Less (Float, Int), Equals
// and NotEqual (Int), If and IfNot (Bool, Trigger). A transition is taken when all its conditions
// hold and, with hasExitTime, once the state has run exitTime of its lengths. Plain data: the
// Animator checks it when it wakes and reports what it cannot use.

#include <string>
#include <vector>

namespace engine {

class Fields;

struct AnimatorParameterDef {
    std::string Name;
    std::string Type = "Float";
    float DefaultFloat = 0.0f;
    int DefaultInt = 0;
    bool DefaultBool = false;
    void Reflect(Fields& fields);
};

struct AnimatorConditionDef {
    std::string Parameter;
    std::string Mode = "If";
    float Threshold = 0.0f;
    void Reflect(Fields& fields);
};

struct AnimatorTransitionDef {
    std::string To;
    std::vector<AnimatorConditionDef> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f;  // in lengths of the state
    void Reflect(Fields& fields);
};

struct AnimatorStateDef {
    std::string Name;
    float Length = 1.0f;  // seconds at speed 1
    bool Loop = true;
    float Speed = 1.0f;
    std::vector<AnimatorTransitionDef> Transitions;
    void Reflect(Fields& fields);
};

struct AnimatorController {
    std::vector<AnimatorParameterDef> Parameters;
    std::string DefaultState;  // empty: the first state
    std::vector<AnimatorStateDef> States;
    std::vector<AnimatorTransitionDef> AnyState;  // from every state but their own target
    void Reflect(Fields& fields);
};

}  // namespace engine
