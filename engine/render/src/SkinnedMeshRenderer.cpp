/*
 * Animates a voxel model by formula, without clips. Each LateUpdate reads speed and ground contact
 * from the nearest Animator, advances a small rig state and then derives one pose per model part
 * from it. The rig has to advance before posing, since the poses depend on nothing but that state
 * and the part's name.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

constexpr float kStridesPerSecond = 1.8f;  // full cycles at full speed

// Starts at the object itself and climbs through its parents, so the nearest Animator wins.
Animator* FindAnimator(GameObject& start) {
    for (Transform* t = &start.GetTransform(); t != nullptr; t = t->Parent()) {
        if (Animator* animator = t->GetGameObject().GetComponent<Animator>()) {
            return animator;
        }
    }
    return nullptr;
}

}  // namespace

// Blends a ground pose and an air pose with weights that add up to 1. A part with any other name
// keeps the default pose.
VoxelPartPose PoseVoxelPart(const std::string& part, const VoxelRigInput& in) {
    const float speed = std::clamp(in.Speed, 0.0f, 1.0f);
    // RunPhase counts cycles, so 0.25 is a quarter turn and gives the full swing of 1.
    const float swing = std::sin(in.RunPhase * 6.2831853f);
    const float air = std::clamp(in.Airborne, 0.0f, 1.0f);
    const float ground = 1.0f - air;
    const float breathe = std::sin(in.Time * 2.2f);
    // A run bobs twice per cycle; the idle breathes.
    const float bob = ground * (std::abs(swing) * 0.06f * speed + breathe * 0.008f * (1.0f - speed));
    VoxelPartPose pose;
    if (part == "legL" || part == "legR") {
        const float sign = part == "legL" ? 1.0f : -1.0f;
        const float run = sign * swing * 50.0f * speed;
        const float jump = sign * 28.0f - 8.0f;
        // At full speed on the ground, a swing of 1 turns legL by 50 degrees and legR by -50;
        // fully airborne they hold 20 and -36.
        pose.Rotation = Quaternion::Euler(ground * run + air * jump, 0, 0);
    } else if (part == "armL" || part == "armR") {
        const float sign = part == "armL" ? 1.0f : -1.0f;
        // The sign is opposite to the leg's, so each arm swings against the leg on its own side.
        const float run = -sign * swing * 55.0f * speed;
        const float idle = sign * breathe * 3.0f * (1.0f - speed);
        // In the air the arms fly up and out.
        pose.Rotation = Quaternion::Euler(ground * run - air * 150.0f, 0, sign * (ground * (idle + 4.0f) + air * 25.0f));
        pose.Shift = {0, bob, 0};
    } else if (part == "body") {
        pose.Rotation = Quaternion::Euler(ground * 8.0f * speed + air * -6.0f, ground * swing * 6.0f * speed, 0);
        pose.Shift = {0, bob, 0};
    } else if (part == "head") {
        pose.Rotation = Quaternion::Euler(ground * -4.0f * speed + air * -10.0f, 0, ground * breathe * 2.0f * (1.0f - speed));
        pose.Shift = {0, bob, 0};
    }
    return pose;
}

void SkinnedMeshRenderer::Awake() {
    // Has to come first: it resolves the shape name into the shape tested below.
    Renderer::Awake();
    if (Shape() == MeshShape::Voxel && !Model() && !IsPlaceholder()) {
        // A content set without the runner keeps drawing a capsule, silently: the field was left out.
        std::string missing;
        if (std::shared_ptr<VoxelModel> model = Resources::Load<VoxelModel>(DefaultModel, &missing)) {
            SetModel(std::move(model));
        }
    }
}

void SkinnedMeshRenderer::LateUpdate() {
    const std::shared_ptr<VoxelModel>& model = Model();
    if (!model) {
        return;
    }
    const float dt = Time::DeltaTime();
    // Without an Animator the rig keeps the speed and ground contact it had; with one that lacks a
    // parameter, the rig stands still or counts as grounded.
    if (Animator* animator = FindAnimator(GetGameObject())) {
        _rig.Speed = animator->HasParameter("Speed") ? animator->GetFloat("Speed") : 0.0f;
        _rig.Grounded = animator->HasParameter("Grounded") ? animator->GetBool("Grounded") : true;
    }
    AdvanceVoxelRig(_rig, dt);
    PoseVoxelModel(*model, _rig, _poses);
}

void AdvanceVoxelRig(VoxelRigInput& rig, float dt) {
    rig.Speed = std::clamp(rig.Speed, 0.0f, 1.0f);
    rig.Time += dt;
    // The phase advances by 1.8 cycles a second at full speed and 1.215 at half, and freezes at
    // speeds up to 0.02. The remainder keeps it below 1.
    rig.RunPhase = std::fmod(rig.RunPhase + dt * kStridesPerSecond * (0.35f + 0.65f * rig.Speed) *
                                                (rig.Speed > 0.02f ? 1.0f : 0.0f),
                             1.0f);
    // Ease into and out of the air pose so a bump does not snap the limbs.
    const float target = rig.Grounded ? 0.0f : 1.0f;
    // Covers a share of the remaining distance, about a sixth per frame at 60 frames a second; the
    // clamp stops a long frame from overshooting.
    rig.Airborne += (target - rig.Airborne) * std::clamp(dt * 10.0f, 0.0f, 1.0f);
}

void PoseVoxelModel(const VoxelModel& model, const VoxelRigInput& input, std::vector<VoxelPartPose>& poses) {
    // Pose i belongs to part i, so the list follows the model's part count.
    poses.resize(model.Parts().size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        poses[i] = PoseVoxelPart(model.Parts()[i].Name, input);
    }
}

PEAKRUN_REGISTER_COMPONENT(SkinnedMeshRenderer);

}  // namespace engine
