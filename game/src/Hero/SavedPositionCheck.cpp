/*
 * Decides whether a saved pose is usable by measuring it against a box built afresh on each call.
 * Problem rejects non-finite numbers first, then LevelExtent gathers collider corners and authored
 * points into an Extent, and the position must lie in that box once it is widened by Margin. The
 * answer is a reason for the log, or an empty string when the pose is accepted.
 */
#include "Hero/SavedPositionCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "StaticData/LevelStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

bool IsFinite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A growing box. Min and Max are set together by the first accepted point, so testing Min alone
// tells whether the box exists.
struct Extent {
    std::optional<engine::Vector3> Min;
    std::optional<engine::Vector3> Max;

    void Add(const engine::Vector3& point) {
        // A NaN taken as the first point would stay in Min and Max, since comparisons with NaN are
        // false.
        if (!IsFinite(point)) {
            return;
        }
        if (!Min) {
            Min = point;
            Max = point;
            return;
        }
        Min = engine::Vector3(std::min(Min->x, point.x), std::min(Min->y, point.y), std::min(Min->z, point.z));
        Max = engine::Vector3(std::max(Max->x, point.x), std::max(Max->y, point.y), std::max(Max->z, point.z));
    }
};

// A null level is allowed; the box then comes from the colliders alone.
Extent LevelExtent(const LevelStaticData* level) {
    Extent extent;
    for (engine::GameObject* root : engine::SceneManager::ActiveScene().RootGameObjects()) {
        for (engine::Collider* collider : root->GetComponentsInChildren<engine::Collider>()) {
            if (collider->IsTrigger() || !collider->IsInWorld()) {
                continue;
            }
            const engine::Bounds bounds = collider->GetBounds();
            extent.Add(bounds.Min());
            extent.Add(bounds.Max());
        }
    }
    if (level != nullptr) {
        extent.Add(level->InitialHeroPosition.Position);
        extent.Add(level->FinishBotPosition);
        for (const LevelStaticData::Point& point : level->SavePoints) {
            extent.Add(point.Position);
        }
    }
    return extent;
}

}  // namespace

std::string SavedPositionCheck::Problem(const engine::Vector3& position, const engine::Vector3& rotation,
                                        const LevelStaticData* level) {
    if (!IsFinite(position)) {
        return "it is not a finite position";
    }
    if (!IsFinite(rotation)) {
        return "its rotation is not finite";
    }
    const Extent extent = LevelExtent(level);
    if (!extent.Min) {
        return {};  // nothing to measure against: a finite position is taken as it is
    }
    const engine::Vector3 margin(Margin, Margin, Margin);
    // For example, a level reaching from y -2 to 30 accepts heights from -52 to 80. A huge but
    // finite value such as 3e38 passes the checks above and is stopped here.
    const engine::Bounds allowed = engine::Bounds::FromMinMax(*extent.Min - margin, *extent.Max + margin);
    if (!allowed.Contains(position)) {
        return "it lies more than " + std::to_string(static_cast<int>(Margin)) + " m outside the level";
    }
    return {};
}

}  // namespace game
