// Renderers, materials and cameras as content places them: field names, shared materials, the checks
// on bad values and which camera is the main one.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShape.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// Names the content folder and the scene the tests run on. They find the scene's objects by name,
// so renaming one in the fixture breaks them.
class RenderContentTest : public peakrun::testing::SceneFixture {
protected:
    RenderContentTest() : SceneFixture("engine/render/fixtures/Content", "Scenes/Render.json") {}
};

TEST_F(RenderContentTest, RenderersTakeTheirShapeAndShareTheLoadedMaterial) {
    auto* ball = Find<MeshRenderer>("Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Shape(), MeshShape::Sphere);
    ASSERT_NE(ball->GetMaterial(), nullptr);
    EXPECT_EQ(ball->GetMaterial()->Color(), Color(1, 0, 0, 1)) << "alpha left out: opaque";
    EXPECT_EQ(ball->GetMaterial()->Texture(), "Textures/Red.png");
    EXPECT_EQ(ball->GetMaterial(), Resources::Load<Material>("Materials/Red")) << "one shared asset";

    auto* crate = Find<MeshRenderer>("Crate");
    EXPECT_EQ(crate->Shape(), MeshShape::Box);
    EXPECT_EQ(crate->GetMaterial(), nullptr);

    auto* skin = Find<SkinnedMeshRenderer>("Hero");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Shape(), MeshShape::Voxel);
    EXPECT_EQ(skin->GetMaterial()->Color(), Color::White());
    EXPECT_FALSE(skin->GetMaterial()->HasTexture());
    // Done last, since the checks above are about the material Hero was loaded with.
    skin->SetMaterial(ball->GetMaterial());
    EXPECT_EQ(skin->GetMaterial(), ball->GetMaterial());
}

// The bad name must not cost the object its renderer: Find still has to return one, with Box as
// its shape.
TEST_F(RenderContentTest, AnUnknownShapeIsNamedInTheLogAndDrawnAsABox) {
    EXPECT_EQ(Find<MeshRenderer>("Cone")->Shape(), MeshShape::Box);
    EXPECT_TRUE(Log.ContainsError("MeshRenderer on 'Cone': shape \"cone\""));
}

TEST_F(RenderContentTest, CamerasRepairBadValuesAndTheTaggedOneIsMain) {
    Camera* main = Find<Camera>("MainCamera");
    ASSERT_NE(main, nullptr);
    // The field of view and near clip are both reported as errors below, so 60 and 0.3 are the
    // values put in their place. The 40 of the other camera shows that a good value passes
    // unchanged.
    EXPECT_FLOAT_EQ(main->FieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(main->NearClip(), 0.3f);
    EXPECT_FLOAT_EQ(main->FarClip(), 1000.0f);
    EXPECT_TRUE(Log.ContainsError("Camera on 'MainCamera': fieldOfView"));
    EXPECT_TRUE(Log.ContainsError("Camera on 'MainCamera': nearClip"));
    EXPECT_FLOAT_EQ(Find<Camera>("CutsceneCamera")->FieldOfView(), 40.0f);

    EXPECT_EQ(Camera::Main(), main);
    // CutsceneCamera is still there after this, so a null result shows that Main looks at the tag
    // and does not settle for just any camera.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is never the main one";
}

// With several tagged cameras the first in scene order (the active scene first, the kept one last)
// is the main one, whatever order they were made in; a camera on its way out or on an inactive
// object never is.
TEST_F(RenderContentTest, TheFirstTaggedCameraInSceneOrderIsMain) {
    Camera* main = Find<Camera>("MainCamera");
    ASSERT_NE(main, nullptr);
    // Makes a new object with the main camera tag in place before the camera is added.
    auto tagged = [](const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetTag(Camera::MainCameraTag);
        return object->AddComponent<Camera>();
    };
    // Made before "Later" but expected after it, so going by creation order would fail the test.
    Camera* kept = tagged("Kept");
    Object::DontDestroyOnLoad(kept);
    Camera* later = tagged("Later");
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), later) << "the active scene comes before the kept one";
    // Nothing runs between this call and the check, so Main has to pass over a camera as soon as
    // it is marked for destruction.
    Object::Destroy(&later->GetGameObject());
    EXPECT_EQ(Camera::Main(), kept) << "a camera being destroyed is not the main one";
    // Switches off the object and not the component, the other way a camera can drop out.
    kept->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    kept->GetGameObject().SetActive(true);
    EXPECT_EQ(Camera::Main(), kept);
}

TEST(MeshShapeNames, EveryShapeReadsBackUnderItsName) {
    // A shape added to the enum has to be added to this list too, or its name goes untested.
    for (MeshShape shape : {MeshShape::Box, MeshShape::Sphere, MeshShape::Capsule, MeshShape::Voxel}) {
        EXPECT_EQ(MeshShapeFromName(MeshShapeName(shape)), shape);
    }
    EXPECT_EQ(MeshShapeFromName("Box"), std::nullopt) << "names are lower case";
}

}  // namespace
