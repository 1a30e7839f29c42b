// The renderer draws what the scene holds: checked on an offscreen window's pixels.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <unistd.h>

#include "OffscreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

// Adds scene builders to the offscreen fixture. Each test sets up its objects first and then calls
// StartRenderer itself, since the fixture's SetUp opens only the window.
class OffscreenRenderTest : public peakrun::testing::OffscreenFixture {
protected:
    static GameObject* MakeCamera(Vector3 at, Vector3 lookAt) {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::MainCameraTag);
        cameraObject->AddComponent<Camera>();
        cameraObject->GetTransform().SetPosition(at);
        // The rotation is built from the direction between the two points, so they must differ.
        // The looked-at point lands in the middle of the picture, pixel (80, 60), and the tests
        // sample there.
        cameraObject->GetTransform().SetRotation(Quaternion::LookRotation(lookAt - at));
        return cameraObject;
    }
    // Returns the renderer rather than the object so that a test can go on to change the material.
    // Each box gets a material of its own.
    static MeshRenderer* MakeBox(const char* name, Vector3 at, Vector3 scale, Color color) {
        GameObject* box = GameObject::Create(name);
        auto* renderer = box->AddComponent<MeshRenderer>();
        renderer->SetMaterial(std::make_shared<Material>(color));
        box->GetTransform().SetPosition(at);
        box->GetTransform().SetLocalScale(scale);
        return renderer;
    }
    static void SunFrom(Vector3 euler) {
        GameObject* sky = GameObject::Create("Sky");
        // Only the sun's angle is set; the other lighting values keep their defaults.
        SceneLightingValues values;
        values.SunEuler = euler;
        sky->AddComponent<SceneLighting>()->SetValues(values);
    }
};

TEST_F(OffscreenRenderTest, BoxInFrontOfTheMainCameraIsDrawnInItsMaterialColourUnderTheSky) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeBox("Box", {1.5f, 0, 0}, Vector3::One(), {1, 0, 0, 1});  // to the right: +X is right on screen

    StartRenderer();
    Step(1);
    const auto pixels = _window->ReadPixels();
    EXPECT_EQ(_renderer->LastDrawCount(), 1);

    const auto right = Pixel(pixels, 80 + 30, 60);  // the box, right of the centre
    // The limits are loose because lighting scales the material's colour. What matters is that red
    // is strong while green and blue stay low.
    EXPECT_GT(right[0], 80);
    EXPECT_LT(right[1], 40);
    EXPECT_LT(right[2], 40);
    const auto left = Pixel(pixels, 80 - 30, 60);  // sky on the other side
    EXPECT_GT(left[2], left[0]);
    const auto top = Pixel(pixels, 80, 2);
    // Rows are counted from the top, so 117 is close to the lower edge of the 120-pixel picture.
    const auto bottom = Pixel(pixels, 80, 117);
    EXPECT_LT(top[0], bottom[0]);  // the zenith is deeper blue than the horizon
}

TEST_F(OffscreenRenderTest, ARedCubeAheadIsRedInTheCentreWithSkyAtTheTop) {
    MakeCamera({0, 0, -4}, {0, 0, 0});
    MakeBox("Cube", {0, 0, 0}, Vector3::One(), {1, 0, 0, 1});
    StartRenderer();
    Step(1);
    const auto pixels = _window->ReadPixels();
    const auto centre = Pixel(pixels, 80, 60);
    EXPECT_GT(centre[0], 100);
    EXPECT_LT(centre[1], 50);
    EXPECT_LT(centre[2], 50);
    const auto top = Pixel(pixels, 80, 3);
    EXPECT_GT(top[2], top[0] + 40) << "sky blue above the cube";
}

TEST_F(OffscreenRenderTest, ABoxShadowsTheGroundUnderItAndNotBesideIt) {
    SunFrom({90, 0, 0});  // straight down
    MakeCamera({0, 8, -8}, {0, 0, 0});
    // The slab is 1 m thick and centred at y = -0.5, so its upper face lies at y = 0, where the
    // camera is aimed.
    MakeBox("Ground", {0.5f, -0.5f, 0.5f}, {30, 1, 30}, {0.7f, 0.7f, 0.7f, 1});
    // The box hangs over the origin without hiding it from the camera: the line of sight passes y
    // = 3 at z = -3, while the box reaches only to z = -0.75.
    MakeBox("Floating", {0, 3, 0}, {1.5f, 0.5f, 1.5f}, {0.2f, 0.4f, 0.9f, 1});
    StartRenderer();
    Step(1);
    const auto pixels = _window->ReadPixels();
    const int under = Brightness(Pixel(pixels, 80, 60));   // the ground at the origin, below the box
    const int beside = Brightness(Pixel(pixels, 120, 60));  // the same ground about 4 m to the side
    // Whole-number form of "under is less than 70 percent of beside". A ratio holds whatever the
    // overall brightness of the lighting.
    EXPECT_LT(under * 10, beside * 7) << "under " << under << ", beside " << beside;

    // Without the box the same spot is lit like its neighbour.
    for (Renderer* r : Renderer::ActiveRenderers()) {
        if (r->GetGameObject().Name() == "Floating") {
            r->GetGameObject().SetActive(false);
            // Leaves the loop as soon as the box is switched off, because that may alter the list
            // of active renderers being walked.
            break;
        }
    }
    Step(1);
    const auto after = _window->ReadPixels();
    // Now the spot must reach over 90 percent of its neighbour, so the darkness came from the box
    // and not from the place or the angle.
    EXPECT_GT(Brightness(Pixel(after, 80, 60)) * 10, Brightness(Pixel(after, 120, 60)) * 9);
}

TEST_F(OffscreenRenderTest, SwappingTheSkinRecoloursTheRunner) {
    SunFrom({35, 180, 0});  // lighting the runner's front, which faces the camera
    MakeCamera({0, 1.0f, 2.6f}, {0, 0.9f, 0});
    GameObject* hero = GameObject::Create("Hero");
    auto* body = hero->AddComponent<SkinnedMeshRenderer>();
    body->SetShape(MeshShape::Voxel);
    body->SetModel(Resources::Load<VoxelModel>("Models/Voxelkin"));
    body->SetMaterial(Resources::Load<Material>("Materials/Skins/Classic"));
    // Without the model there would be no figure to compare, so the test ends here rather than
    // failing on pixel counts.
    ASSERT_NE(body->Model(), nullptr);
    StartRenderer();
    Step(2);
    const auto before = _window->ReadPixels();
    body->SetMaterial(Resources::Load<Material>("Materials/Skins/Ocean"));
    Step(1);
    const auto after = _window->ReadPixels();
    int changed = 0, orange = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 160; ++x) {
            const auto a = Pixel(before, x, y), b = Pixel(after, x, y);
            // The differences of the three channels are summed, and a pixel counts once the sum
            // passes 60: 30 + 20 + 15 = 65 counts, while small shading noise doesn't.
            changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60 ? 1 : 0;
            orange += a[0] > a[2] + 80 ? 1 : 0;  // the classic skin's orange helmet and body
        }
    }
    EXPECT_GT(orange, 300) << "the classic runner is orange";
    EXPECT_GT(changed, 1000) << "helmet, body, arms and legs all changed colour";
}

TEST_F(OffscreenRenderTest, AMissingTextureIsLoggedOnceAndDrawnMagenta) {
    MakeCamera({0, 0, -3}, {0, 0, 0});
    MeshRenderer* box = MakeBox("Crate", {0, 0, 0}, Vector3::One(), Color::White());
    box->GetMaterial()->SetTexture("Textures/NoSuchCrate.png");
    StartRenderer();
    // Three frames are drawn so that a message repeated on each frame would show up as three
    // lines.
    Step(3);
    const auto centre = Pixel(_window->ReadPixels(), 80, 60);
    EXPECT_GT(centre[0], 120);
    EXPECT_GT(centre[2], 120);
    EXPECT_LT(centre[1], 60);
    std::size_t lines = 0;
    for (const LogLine& line : Log.Lines()) {
        // Every log line naming the file is counted, whatever its level, so a second message
        // worded differently would be caught too.
        lines += line.Text.find("Textures/NoSuchCrate.png") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1u);
}

TEST_F(OffscreenRenderTest, HundredsOfPiecesShareAHandfulOfDrawCalls) {
    MakeCamera({0, 30, -30}, {0, 0, 0});
    for (int i = 0; i < 300; ++i) {
        // Lays the pieces out in 20 columns and 15 rows, 1.5 m apart. Piece 25 is column 5, row 1,
        // at x = -7.5 and z = -8.5.
        MakeBox("Piece", {static_cast<float>(i % 20) * 1.5f - 15.0f, 0, static_cast<float>(i / 20) * 1.5f - 10.0f},
                Vector3::One(), {0.6f, 0.7f, 0.3f, 1});
    }
    StartRenderer();
    Step(1);
    // The draw count is the number of objects drawn, while the draw calls checked next are what
    // was sent to the GPU. Instancing keeps the second small as the first grows.
    EXPECT_EQ(_renderer->LastDrawCount(), 300);
    EXPECT_LE(_renderer->LastDrawCalls(), 3) << "sky, shadows and one instanced call";

    // Pieces behind the camera are left out.
    MakeBox("Behind", {0, 40, -60}, Vector3::One(), Color::White());
    Step(1);
    EXPECT_EQ(_renderer->LastDrawCount(), 300);
}

TEST_F(OffscreenRenderTest, AParticleBurstShowsAndThenFadesAway) {
    MakeCamera({0, 0, -4}, {0, 0, 0});
    StartRenderer();
    // Bursts are kept behind static calls rather than in a scene object, so leftovers are cleared
    // before anything is counted.
    ParticleBurst::Clear();
    ParticleBurstOptions options;
    options.Speed = 0.5f;
    options.Size = 0.3f;
    ParticleBurst::Emit({0, 0, 0}, {0.1f, 1.0f, 0.1f, 1}, 40, options);
    Step(1);
    // Reads the window afresh on each call, so the same lambda serves before and after the fade.
    // Green must lead both red and blue by more than 60, which keeps the blue sky out of the
    // count.
    auto green = [this] {
        const auto pixels = _window->ReadPixels();
        int count = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                const auto p = Pixel(pixels, x, y);
                count += p[1] > p[0] + 60 && p[1] > p[2] + 60 ? 1 : 0;
            }
        return count;
    };
    EXPECT_GT(green(), 20);
    Step(90);  // 1.5 s, past every particle's life
    EXPECT_EQ(green(), 0);
    // Checks the particle list as well as the picture, since particles could be invisible and
    // still be held.
    EXPECT_TRUE(ParticleBurst::Alive(Time::GetTime()).empty());
}

// Resident memory of this process in kilobytes. The first two fields of statm are the total and
// the resident size in pages; with 4096-byte pages each counts as 4 KB. It gives 0 if the file
// can't be read.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST_F(OffscreenRenderTest, LongOffscreenRunsHoldTheirMemoryFlat) {
    // The window from SetUp is released before the larger one is opened, and the renderer is
    // created only after that, because it is tied to the window it is given.
    _window.reset();
    OpenWindow(480, 270);
    MakeCamera({0, 6, -10}, {0, 0, 0});
    MakeBox("Ground", {0, -0.5f, 0}, {30, 1, 30}, {0.5f, 0.7f, 0.4f, 1});
    for (int i = 0; i < 40; ++i) {
        MakeBox("Piece", {static_cast<float>(i % 8) * 2.0f - 8.0f, 0.5f, static_cast<float>(i / 8) * 2.0f}, Vector3::One(),
                {0.8f, 0.5f, 0.3f, 1});
    }
    StartRenderer();
    auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) {
            Step(1);
            _window->Present();
        }
    };
    // The first 200 frames let caches and buffers reach their working size, so that only later
    // growth is measured.
    frames(200);
    const long at200 = ResidentKilobytes();
    frames(1800);
    // The 32 MB allowance over these 1800 frames comes to about 18 KB a frame, far below the
    // growth of unfinished frames described next.
    const long at2000 = ResidentKilobytes();
    // Frames that are queued and never finished grow by about half a megabyte each (900 MB here);
    // the sanitizer's own bookkeeping and the driver's threads move a few megabytes either way.
    EXPECT_LT(at2000 - at200, 32 * 1024) << "RSS " << at200 / 1024 << " MB after 200 frames, " << at2000 / 1024
                                          << " MB after 2000";
}

}  // namespace
