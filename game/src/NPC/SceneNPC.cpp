#include "NPC/SceneNPC.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void SceneNPC::Reflect(engine::Fields& fields) {
    fields.Field("_container", _container);
}

void SceneNPC::Initialize(const NPCInformation& information, engine::Vector3 finishMovementPoint) {
    _nickName = information.Name;
    _finishMovementPoint = finishMovementPoint;
    if (engine::GameObject* container = _container.Get()) {
        container->SetActive(true);
    }
    _initialized = true;
}

PEAKRUN_REGISTER_COMPONENT(SceneNPC);

}  // namespace game
