/*
 * Writes _timeScale to the global clock in every Update(), so a scale set elsewhere lasts only
 * until the next one.
 */
#include "UI/TimeScaler.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(TimeScaler);

void TimeScaler::Reflect(engine::Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("_timeScale", _timeScale);
}

void TimeScaler::Update() {
    engine::Time::SetTimeScale(_timeScale);
}

}  // namespace game
