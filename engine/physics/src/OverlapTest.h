#pragma once
// OverlapTest (physics-private): whether two collider bodies overlap, yes or no, as the trigger pass
// needs it. Cheaper than a contact query, which also works out depths and points: boxes against
// boxes by separating axes, everything else by GJK distance between the shapes' cores (no EPA).

namespace engine::detail {

struct ColliderBody;

// True when the two shapes overlap by more than `slop` metres (touching is not overlapping).
bool Overlaps(const ColliderBody& a, const ColliderBody& b, float slop = 1e-5f);

}  // namespace engine::detail
