#pragma once
// ModelPreview: a live picture of a voxel character in the UI, such as the hero in each skin of the
// shop: the model posed by the character rig (SkinnedMeshRenderer's rules: the breathing idle, or a
// jog at "speed"), in its material, turning slowly on the spot on a little round stand, lit with the
// scene's colours (SceneLighting) from the viewer's upper left so the front always reads.
//
// Fields (besides Graphic's "color", which tints the picture, and "raycastTarget"): "model" (a
// VoxelModel; default Models/Voxelkin, the game's runner), "material" (a Material; none draws plain
// white), "turnSpeed" (degrees per second of real time, default 25: it keeps turning while the game
// is paused), "yaw" (the turn at start in degrees; 180 faces the viewer), "speed" (0..1, the rig's run
// speed, default 0), "background" (the colour behind the model, default clear).
//
// Drawing: each enabled preview on an active object holds one slot of one shared picture (the
// atlas, AtlasTexture(): SlotCount slots of SlotSize pixels). The windowed renderer draws every held
// slot once a frame before the UI is drawn; the UI shows the slot over the element's rectangle,
// cropped to its shape. A preview beyond SlotCount is logged once and shows its background only.
// Headless runs keep everything (slots, turning, poses, bursts) and draw nothing.
//
// Burst(): little cubes fly up around the model and fall back (a purchase), in real time.
// Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VoxelModel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class ModelPreview final : public Graphic {
public:
    static constexpr int SlotSize = 256;
    static constexpr int AtlasSize = 1024;
    static constexpr int SlotsPerRow = AtlasSize / SlotSize;
    static constexpr int SlotCount = SlotsPerRow * SlotsPerRow;

    const std::shared_ptr<VoxelModel>& Model() const { return _model; }
    const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }
    // Degrees about the vertical, 180 facing the viewer.
    float Yaw() const { return _yaw; }
    Color Background() const { return _background; }
    // The rig's part poses now (model part order); empty until the first Update.
    const std::vector<VoxelPartPose>& PartPoses() const { return _poses; }

    // The slot this preview draws into, or -1 (disabled, or every slot taken).
    int Slot() const { return _slot; }
    // The slot's square in atlas pixels, origin at the picture's top-left.
    Rect SlotPixels() const;

    // Moves the turn, the rig and the burst on by `seconds` of real time; Update does it each frame.
    void Advance(float seconds);

    void Burst(Color color, int count);
    // The burst's cubes alive now, in the model's space; BornAt is on Clock().
    const std::vector<ParticleBurst::Particle>& Particles() const { return _particles; }
    // Seconds of real time this preview has been updated for.
    float Clock() const { return _clock; }

    // Every preview holding a slot, in slot order of taking.
    static const std::vector<ModelPreview*>& Active();
    // The UiTextures id of the shared picture.
    static std::uint32_t AtlasTexture();

    void Populate(UiDrawList& list, const UiNode& node) override;
    void Reflect(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::shared_ptr<VoxelModel> _model;
    std::shared_ptr<engine::Material> _material;
    float _turnSpeed = 25.0f;
    float _yaw = 180.0f;
    float _speed = 0.0f;
    Color _background = Color::Clear();

    int _slot = -1;
    float _clock = 0.0f;
    VoxelRigInput _rig;
    std::vector<VoxelPartPose> _poses;
    std::vector<ParticleBurst::Particle> _particles;
};

}  // namespace engine
