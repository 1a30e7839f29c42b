/*
 * Tests every frame whether a box around the object touches a collider and keeps the answer until
 * the next test.
 */
#include "Hero/GroundChecker.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

void GroundChecker::Reflect(engine::Fields& fields) {
    fields.Field("_cubeSize", _cubeSize);
    fields.Field("_layerMask", _layerMask);
    fields.Field("_radius", _radius);
}

void GroundChecker::Update() {
    // The box is given by half extents, so a size of 1 reaches 0.5 to each side. One result is
    // enough for a yes or no.
    const std::vector<engine::Collider*> found = engine::Physics::OverlapBox(
        GetTransform().Position(), _cubeSize / 2.0f, engine::Quaternion::Identity(), _layerMask, 1);
    _isGrounded = !found.empty();
    if (_isGrounded) {
        engine::Debug::Log(found.front()->GetGameObject().Name());
    }
}

PEAKRUN_REGISTER_COMPONENT(GroundChecker);

}  // namespace game
