/*
 * Binds the controller's nested data to field names, from the controller down through states and
 * transitions to conditions, with links kept as names that Animator::Build resolves.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Fields.h"

namespace engine {

void AnimatorParameterDef::Reflect(Fields& fields) {
    fields.Field("name", Name);
    fields.Field("type", Type);
    fields.Field("defaultFloat", DefaultFloat);
    fields.Field("defaultInt", DefaultInt);
    fields.Field("defaultBool", DefaultBool);
}

void AnimatorConditionDef::Reflect(Fields& fields) {
    fields.Field("parameter", Parameter);
    // Kept as text, such as "Greater"; Animator checks it against the parameter's type.
    fields.Field("mode", Mode);
    fields.Field("threshold", Threshold);
}

void AnimatorTransitionDef::Reflect(Fields& fields) {
    fields.Field("to", To);
    fields.Field("conditions", Conditions);
    fields.Field("hasExitTime", HasExitTime);
    fields.Field("exitTime", ExitTime);
}

void AnimatorStateDef::Reflect(Fields& fields) {
    fields.Field("name", Name);
    // Animator uses 1 when this isn't a positive finite number.
    fields.Field("length", Length);
    fields.Field("loop", Loop);
    fields.Field("speed", Speed);
    fields.Field("transitions", Transitions);
}

void AnimatorController::Reflect(Fields& fields) {
    fields.Field("parameters", Parameters);
    fields.Field("defaultState", DefaultState);
    fields.Field("states", States);
    fields.Field("anyState", AnyState);
}

}  // namespace engine
