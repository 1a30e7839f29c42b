#pragma once
// SkinnedMeshRenderer: draws a character's body, posed from the animator on its object or above it
// (the hero, the bots). Its material is the character's skin: the palette slots of its voxel model
// (body, limbs, face, pattern; Material.h) take the skin's colours. See Renderer for the fields.
//
// With shape "voxel" it draws its "model" (default "Models/Voxelkin", the game's runner) as a rig:
// parts named "body", "head", "armL", "armR", "legL" and "legR" turn about their pivots each
// LateUpdate from the animator's parameters: "Speed" (0..1, the run cycle's stride and pace) and
// "Grounded" (false: the airborne pose), with a slow breathing idle. Other part names stay still.
// Any template can reuse it: give an object under the animator a SkinnedMeshRenderer with shape
// "voxel" and a skin material.

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// One part's pose: a turn about its pivot, then a shift (metres, in the model's frame).
struct VoxelPartPose {
    Quaternion Rotation = Quaternion::Identity();
    Vector3 Shift;
};

// The rig's rules, apart from any component so they can be checked directly.
struct VoxelRigInput {
    float Speed = 0.0f;     // 0..1
    bool Grounded = true;
    float RunPhase = 0.0f;  // cycles, grows with distance run
    float Time = 0.0f;      // seconds, for the idle
    float Airborne = 0.0f;  // 0 on the ground .. 1 fully in the air pose (eased)
};
VoxelPartPose PoseVoxelPart(const std::string& partName, const VoxelRigInput& input);
// Moves the rig's clocks on by `dt` seconds at its current Speed and Grounded.
void AdvanceVoxelRig(VoxelRigInput& input, float dt);
// Poses every part of `model` (resizing `poses` to its part count).
void PoseVoxelModel(const VoxelModel& model, const VoxelRigInput& input, std::vector<VoxelPartPose>& poses);

class SkinnedMeshRenderer final : public Renderer {
public:
    static constexpr const char* DefaultModel = "Models/Voxelkin";

    // Poses of the model's parts, in its part order; empty before the first LateUpdate.
    const std::vector<VoxelPartPose>& PartPoses() const { return _poses; }
    const VoxelRigInput& RigInput() const { return _rig; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::vector<VoxelPartPose> _poses;
    VoxelRigInput _rig;
};

}  // namespace engine
