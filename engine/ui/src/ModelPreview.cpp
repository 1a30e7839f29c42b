/*
 * Shows an animated voxel model inside the UI by drawing one square slot of a texture shared by
 * all previews. Enabling claims a slot and joins the shared active list, and disabling gives both
 * back. Each update advances the clock, turn, rig, pose and particles, while Populate only draws
 * the slot's picture, or a flat background when the preview has no slot.
 */
#include "engine/ui/ModelPreview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiTextures.h"

namespace engine {
namespace {

constexpr std::size_t kBurstCapacity = 256;

struct Slots {
    std::vector<ModelPreview*> Active;
    // Taken and Active change together: a preview is in Active exactly while it holds a slot.
    // Active is in order of enabling, not of slot number.
    std::array<bool, ModelPreview::SlotCount> Taken{};
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

PEAKRUN_REGISTER_COMPONENT(ModelPreview);

void ModelPreview::Reflect(Fields& fields) {
    Graphic::Reflect(fields);
    fields.Field("model", _model);
    fields.Field("material", _material);
    fields.Field("turnSpeed", _turnSpeed);
    fields.Field("yaw", _yaw);
    fields.Field("speed", _speed);
    fields.Field("background", _background);
}

const std::vector<ModelPreview*>& ModelPreview::Active() { return TheSlots().Active; }

// Every preview asks for the same target name and size, so they share one texture.
std::uint32_t ModelPreview::AtlasTexture() { return UiTextures::Target("model-previews", AtlasSize, AtlasSize); }

void ModelPreview::Awake() {
    if (!_model) {
        std::string error;
        _model = Resources::Load<VoxelModel>(SkinnedMeshRenderer::DefaultModel, &error);
    }
    std::string error;
    if (_model && !_model->Build(error)) {
        Debug::LogError("ModelPreview on '" + GetGameObject().Name() + "': " + error + "; showing no model");
        // Without a model, Advance skips posing but still runs the clock, rig and particles.
        _model.reset();
    }
}

// OnDisable always runs before a component is deleted, so the list never holds a dead preview.
void ModelPreview::OnEnable() {
    Slots& slots = TheSlots();
    // Takes the lowest free slot: with 0 and 2 taken the next preview gets 1.
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!slots.Taken[static_cast<std::size_t>(slot)]) {
            slots.Taken[static_cast<std::size_t>(slot)] = true;
            _slot = slot;
            slots.Active.push_back(this);
            return;
        }
    }
    Debug::LogError("ModelPreview on '" + GetGameObject().Name() + "': all " + std::to_string(SlotCount) +
                    " preview pictures are in use; showing its background only");
}

// A preview that found no slot has nothing to give back. A slot freed here goes to the next
// preview that is enabled; one already enabled without a slot does not pick it up.
void ModelPreview::OnDisable() {
    if (_slot >= 0) {
        Slots& slots = TheSlots();
        slots.Taken[static_cast<std::size_t>(_slot)] = false;
        std::erase(slots.Active, this);
        _slot = -1;
    }
}

// Real time: the shop is a menu, and menus may be open while the game is paused.
void ModelPreview::Update() { Advance(Time::UnscaledDeltaTime()); }

void ModelPreview::Advance(float dt) {
    _clock += dt;
    // Keeps the angle bounded so it does not lose precision over time: 350 plus 20 becomes 10.
    // fmod keeps the sign, so turning backwards gives angles between -360 and 0.
    _yaw = std::fmod(_yaw + _turnSpeed * dt, 360.0f);
    _rig.Speed = _speed;
    _rig.Grounded = true;
    // The rig must advance before posing, or the poses would lag one update behind.
    AdvanceVoxelRig(_rig, dt);
    if (_model) {
        PoseVoxelModel(*_model, _rig, _poses);
    }
    ParticleBurst::Sweep(_particles, _clock);
}

void ModelPreview::Burst(Color color, int count) {
    // From the model's chest, scaled down to a figure that stands about two metres tall.
    ParticleBurstOptions options;
    options.Speed = 4.2f;
    options.Lifetime = 1.2f;
    options.Size = 0.15f;
    options.Gravity = -7.0f;
    // Stamped with _clock, the clock Advance sweeps by; another time source here would upset when
    // particles expire.
    ParticleBurst::EmitInto(_particles, kBurstCapacity, {0.0f, 1.1f, 0.0f}, color, count, _clock, options);
}

Rect ModelPreview::SlotPixels() const {
    if (_slot < 0) {
        return {};
    }
    // Slots fill row by row: with 4 per row, slot 5 is column 1 of row 1.
    return {static_cast<float>((_slot % SlotsPerRow) * SlotSize), static_cast<float>((_slot / SlotsPerRow) * SlotSize),
            static_cast<float>(SlotSize), static_cast<float>(SlotSize)};
}

void ModelPreview::Populate(UiDrawList& list, const UiNode& node) {
    const Rect screen = node.ScreenRect;
    // The size test also keeps the aspect division below from dividing by zero.
    if (_slot < 0 || screen.width <= 0.0f || screen.height <= 0.0f) {
        Color background = _background;
        background.a *= node.Alpha;
        list.SetTexture(0);
        list.AddQuad(screen, GlyphAtlas::Instance().WhiteUv(), background);
        return;
    }
    // The square picture cropped to the rectangle's shape, about its centre; half a texel in from
    // the slot's edge so the neighbours never bleed in.
    const Rect pixels = SlotPixels();
    const float inset = 0.5f;
    const float side = static_cast<float>(SlotSize) - 2.0f * inset;
    const float aspect = screen.width / screen.height;
    // The longer side of the box uses the full picture and the other is cropped, so the model is
    // not stretched. With a usable side of 255, a 200x100 box takes 255x127.5 texels, starting
    // 63.75 further in vertically.
    const float w = aspect >= 1.0f ? side : side * aspect;
    const float h = aspect >= 1.0f ? side / aspect : side;
    const float atlas = static_cast<float>(AtlasSize);
    const Rect uv{(pixels.x + inset + (side - w) * 0.5f) / atlas, (pixels.y + inset + (side - h) * 0.5f) / atlas,
                  w / atlas, h / atlas};
    Color color = EffectiveColor();
    color.a *= node.Alpha;
    list.SetTexture(AtlasTexture());
    list.AddQuad(screen, uv, color);
}

}  // namespace engine
