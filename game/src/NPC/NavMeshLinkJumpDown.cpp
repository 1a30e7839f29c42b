/*
 * Decides by a random draw whether a bot turns aside. Awake first forces the configured chance
 * into 0..1, so that NeedJumpDown can compare against it without further checks.
 */
#include "NPC/NavMeshLinkJumpDown.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void NavMeshLinkJumpDown::Reflect(engine::Fields& fields) {
    fields.Field("_chanceToJumpDown", _chanceToJumpDown);
}

void NavMeshLinkJumpDown::Awake() {
    // Written as a negated range test so that NaN, which fails every comparison, is caught too.
    // 1.5 becomes 1, while -0.2 and NaN become 0.
    if (!(_chanceToJumpDown >= 0.0f && _chanceToJumpDown <= 1.0f)) {
        const float clamped = _chanceToJumpDown > 1.0f ? 1.0f : 0.0f;
        engine::Debug::LogError("NavMeshLinkJumpDown on '" + GetGameObject().Name() + "': _chanceToJumpDown " +
                                std::to_string(_chanceToJumpDown) + " is outside 0..1; " +
                                std::to_string(clamped) + " is used");
        _chanceToJumpDown = clamped;
    }
}

bool NavMeshLinkJumpDown::NeedJumpDown() const {
    // The draw includes 1 itself: "below the chance" alone would miss a chance of 1 now and then.
    const float draw = engine::Random::Value();
    // At 0.5 a draw of 0.3 gives true and 0.7 false; at 0 no draw is below the chance.
    return draw < _chanceToJumpDown || _chanceToJumpDown >= 1.0f;
}

PEAKRUN_REGISTER_COMPONENT(NavMeshLinkJumpDown);

}  // namespace game
