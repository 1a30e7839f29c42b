// Voxel models, palettes and the runner's rig as content uses them, and what bad content does.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VoxelMesher.h"
#include "engine/render/VoxelModel.h"
#include "support/EngineFixture.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// The tests find their objects by the names given in the scene file set here, so a name passed to
// Find and the scene have to change together.
class VoxelContentTest : public peakrun::testing::SceneFixture {
protected:
    VoxelContentTest() : SceneFixture("engine/render/fixtures/Content", "Scenes/Render.json") {}
};

TEST_F(VoxelContentTest, BadMaterialsAndModelsAreLoggedWithTheirFileAndShownAsPlaceholders) {
    // The scene loaded around them: the rest of it is there.
    ASSERT_NE(Find<Renderer>("Ball"), nullptr);
    EXPECT_TRUE(Find<Renderer>("Broken")->IsPlaceholder());
    EXPECT_TRUE(Log.ContainsError("Materials/Nope"));

    EXPECT_TRUE(Find<Renderer>("BadModel")->IsPlaceholder());
    // Being shown as a placeholder goes with having no model at all, so code that calls Model() on
    // such a renderer has to expect null.
    EXPECT_EQ(Find<Renderer>("BadModel")->Model(), nullptr);
    EXPECT_TRUE(Log.ContainsError("Resources/Models/Bad.json: parts[0].layers[1]: row 0 has 'q'"));
    // ContainsError only tells that a text was logged. Counting the matching lines is what catches
    // a second report of the same file.
    std::size_t badModelLines = 0;
    for (const LogLine& line : Log.Lines()) {
        badModelLines += line.Text.find("Models/Bad") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(badModelLines, 1u) << "two renderers share the model; it is reported once";

    EXPECT_TRUE(Find<Renderer>("Truncated")->IsPlaceholder()) << "a model file that is not even JSON";
    EXPECT_TRUE(Log.ContainsError("Models/Truncated.json"));

    EXPECT_FALSE(Find<Renderer>("Step")->IsPlaceholder());
    EXPECT_FALSE(Find<Renderer>("Ball")->IsPlaceholder());
}

TEST_F(VoxelContentTest, AModelDecodesItsPartsWithOffsetsPivotsAndBounds) {
    const std::shared_ptr<VoxelModel>& model = Find<Renderer>("Step")->Model();
    ASSERT_NE(model, nullptr);
    // An assertion that stops the test, because the lines below index parts 0 and 1 directly.
    ASSERT_EQ(model->Parts().size(), 2u);
    const VoxelGrid& base = model->Parts()[0];
    EXPECT_EQ(base.Name, "base");
    EXPECT_EQ(base.SizeX, 2);
    EXPECT_EQ(base.SizeY, 1);
    EXPECT_EQ(base.SizeZ, 2);
    const VoxelGrid& top = model->Parts()[1];
    // Cell value 0 is empty, so palette slots are stored one higher: slot 0, the body, is written
    // as 1.
    EXPECT_EQ(top.At(0, 0, 0), 1) << "'1' is the body slot";
    EXPECT_EQ(top.Pivot, Vector3(1, 1, 1));
    // origin (1, 0, 1) at 0.5 m voxels: the base spans −0.5..0.5 across, the top reaches 1 m up.
    EXPECT_EQ(model->BoundsMin(), Vector3(-0.5f, 0.0f, -0.5f));
    // Two voxels across at 0.5 m make 1 m, and the origin of 1 voxel moves that back by 0.5 m,
    // giving -0.5..0.5. In height, two voxel layers from origin 0 end at 2 * 0.5 = 1 m.
    EXPECT_EQ(model->BoundsMax(), Vector3(0.5f, 1.0f, 0.5f));
}

// Each case is written to a file and loaded by path, as content would be, then Build is called
// directly so that its error text can be compared.
TEST(VoxelModelText, FaultsAreNamedByEntry) {
    struct Case {
        const char* Json;
        const char* Message;
    };
    // Each text breaks one rule, and Message is the part of the error that names it. The second
    // and third differ in what they get wrong: "r=FF0000" lacks the '#', while "1=#FF0000" is well
    // formed but claims a character that already means a palette slot.
    const Case cases[] = {
        {R"({"type": "VoxelModel", "parts": []})", "parts: a model needs at least one part"},
        {R"({"type": "VoxelModel", "colors": ["r=FF0000"], "parts": [{"layers": ["r"]}]})", "colors[0]: expected"},
        {R"({"type": "VoxelModel", "colors": ["1=#FF0000"], "parts": [{"layers": ["1"]}]})", "'1' is taken"},
        {R"({"type": "VoxelModel", "voxelSize": 0, "parts": [{"layers": ["1"]}]})", "voxelSize"},
        {R"({"type": "VoxelModel", "parts": [{"layers": ["../.."]}]})", "the model has no voxels"},
        {R"({"type": "VoxelModel", "parts": [{"offset": [0.5, 0, 0], "layers": ["1"]}]})", "parts[0].offset"},
    };
    for (const Case& c : cases) {
        const std::string dir = ::testing::TempDir() + "/voxel-text";
        std::filesystem::create_directories(dir + "/Resources");
        {
            // The stream is a temporary, destroyed at the end of this statement. That flushes and
            // closes the file before Load reads it.
            std::ofstream(dir + "/Resources/M.json") << c.Json;
        }
        LogCapture log(false);
        // All cases use the name M, so a model kept from an earlier load could be returned in
        // place of the text just written.
        Resources::UnloadAll();
        Assets::SetRoot(dir);
        std::shared_ptr<VoxelModel> model = Resources::Load<VoxelModel>("M");
        // Loading succeeds even for bad content; the fault only shows when Build returns false and
        // fills in the error.
        ASSERT_NE(model, nullptr) << c.Json;
        std::string error;
        EXPECT_FALSE(model->Build(error)) << c.Json;
        EXPECT_NE(error.find("Resources/M.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.Message), std::string::npos) << error;
        EXPECT_FALSE(model->IsUsable());
        Resources::UnloadAll();
    }
}

TEST(MaterialPalette, UnsetSlotsFollowTheColourAndSetOnesWin) {
    Material plain(Color{0.8f, 0.4f, 0.2f, 1.0f});
    EXPECT_EQ(plain.Slot(PaletteSlot::Body), Color(0.8f, 0.4f, 0.2f, 1.0f));
    const Color limbs = plain.Slot(PaletteSlot::Limbs);
    // Only the direction is checked, red below 0.8 here and green above 0.4 for the pattern, so
    // the exact shading factors can be tuned without touching this test.
    EXPECT_LT(limbs.r, 0.8f) << "limbs are a darker shade of the colour";
    EXPECT_GT(plain.Slot(PaletteSlot::Pattern).g, 0.4f) << "patterns a lighter one";

    MaterialPalette palette;
    // Only the face is set. The body check at the end shows that a palette with one entry leaves
    // the other slots derived from the colour.
    palette.Face = Color{0.1f, 0.2f, 0.3f, 1.0f};
    plain.SetPalette(palette);
    EXPECT_EQ(plain.Slot(PaletteSlot::Face), Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(plain.Slot(PaletteSlot::Body), Color(0.8f, 0.4f, 0.2f, 1.0f));
}

TEST(VoxelRig, RunningSwingsTheLimbsInOppositionAndJumpingRaisesTheArms) {
    // The height of the turned forward vector: 0 for an unturned limb, with a sign that tells
    // which way it swings.
    auto pitch = [](const VoxelPartPose& pose) { return (pose.Rotation * Vector3::Forward()).y; };
    VoxelRigInput run;
    run.Speed = 1.0f;
    run.RunPhase = 0.25f;  // a full stride
    const VoxelPartPose legL = PoseVoxelPart("legL", run), legR = PoseVoxelPart("legR", run);
    const VoxelPartPose armL = PoseVoxelPart("armL", run);
    // A product below -0.1 needs opposite signs and a visible swing on both sides: 0.5 * -0.5 =
    // -0.25 passes, while one limb at rest gives 0 and fails.
    EXPECT_LT(pitch(legL) * pitch(legR), -0.1f) << "legs swing opposite ways";
    EXPECT_LT(pitch(legL) * pitch(armL), -0.1f) << "each arm swings against its leg";

    VoxelRigInput idle;
    EXPECT_NEAR(pitch(PoseVoxelPart("legL", idle)), 0.0f, 1e-3f) << "standing still: legs straight";

    VoxelRigInput air;
    air.Grounded = false;
    // An unturned arm gives y = -1 in the check below. A y above 0.5 means it has turned more than
    // 120 degrees away from hanging.
    air.Airborne = 1.0f;
    // The arm hangs along −Y; raised, it points up.
    EXPECT_GT((PoseVoxelPart("armR", air).Rotation * Vector3::Down()).y, 0.5f);
    EXPECT_EQ(PoseVoxelPart("tail", run).Rotation, Quaternion::Identity()) << "unknown parts stay still";
}

}  // namespace

namespace {

class ParticleEmitterTest : public peakrun::testing::EngineFixture {};

// The rate must depend on elapsed time and not on the number of frames, so the same half second is
// run in steps of different length, one of them no even fraction of a second.
TEST_F(ParticleEmitterTest, EmitsItsRateOfBurstsWhateverTheFrameTime) {
    for (float frameTime : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f, 0.0237f}) {
        // Bursts are kept in shared state, and any left from the previous frame time would be
        // counted again.
        ParticleBurst::Clear();
        GameObject* spring = GameObject::Create("Spring");
        spring->GetTransform().SetPosition({0, 1, 0});
        auto* emitter = spring->AddComponent<ParticleEmitter>();
        (void)emitter;
        // Defaults: 4 bursts a second of 6 particles, each living 0.9 s at most.
        const int frames = static_cast<int>(std::round(0.5f / frameTime));
        // The frame count is rounded, so the time is only close to 0.5 s: 1/30 gives 15 frames,
        // 1/144 gives 72, and 0.0237 gives 21 frames or 0.498 s. At four bursts a second that is
        // about two bursts, 12 particles.
        Step(frames, frameTime);
        const std::size_t alive = ParticleBurst::Alive(Time::GetTime()).size();
        EXPECT_GE(alive, 6u * 1u) << frameTime;
        EXPECT_LE(alive, 6u * 3u) << frameTime << ": two bursts in half a second, give or take one";
        GameObject::Destroy(spring);
        // One more frame lets the destruction take effect, so that two emitters never run side by
        // side in the next round.
        Step(1, frameTime);
    }
    // Particles can outlive the emitter that made them, so the last round's are removed before
    // other tests run.
    ParticleBurst::Clear();
}

}  // namespace
