// ModelPreview's logic, which runs with or without a renderer: slots of the shared picture, the turn
// and the rig in real time, the burst, and the quad it adds to the UI.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModelPreview.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiTextures.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ModelPreviewTest : public peakrun::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed screen size keeps the canvas layout the same on every machine. It is shared
        // state, which is why TearDown resets it.
        UiScreen::SetSize(1920, 1080);
        _canvas = GameObject::Create("Canvas");
        _canvas->AddComponent<RectTransform>();
        _canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        UiScreen::Reset();
    }
    // The rectangle is added and sized before the preview, so the preview has its area from the
    // start. The default of 220 x 200 is for tests that don't care about the shape.
    ModelPreview* Add(Vector2 size = {220, 200}) {
        GameObject* object = GameObject::Create("Preview");
        object->GetTransform().SetParent(&_canvas->GetTransform(), false);
        object->AddComponent<RectTransform>()->SetSizeDelta(size);
        return object->AddComponent<ModelPreview>();
    }
    GameObject* _canvas = nullptr;
};

TEST_F(ModelPreviewTest, EachShownPreviewHoldsItsOwnSlotAndOneTooManyIsLoggedAndShowsItsBackground) {
    std::vector<ModelPreview*> previews;
    for (int i = 0; i < ModelPreview::SlotCount; ++i) {
        previews.push_back(Add());
    }
    std::vector<bool> taken(ModelPreview::SlotCount, false);
    for (ModelPreview* preview : previews) {
        // A slot of -1 would be used as an index two lines down, so the test has to stop here.
        ASSERT_GE(preview->Slot(), 0);
        EXPECT_FALSE(taken[static_cast<std::size_t>(preview->Slot())]) << "slot " << preview->Slot() << " twice";
        taken[static_cast<std::size_t>(preview->Slot())] = true;
    }
    ModelPreview* extra = Add();
    EXPECT_EQ(extra->Slot(), -1);
    // The number is written out in the expected text, so it has to follow if SlotCount changes.
    EXPECT_TRUE(Log.ContainsError("all 16 preview pictures are in use"));
    // Only previews that hold a slot are listed; the extra one exists but is not counted.
    EXPECT_EQ(ModelPreview::Active().size(), static_cast<std::size_t>(ModelPreview::SlotCount));

    // A preview switched off gives its slot back; switched on again, the waiting one can have it.
    const int freed = previews[5]->Slot();
    previews[5]->GetGameObject().SetActive(false);
    EXPECT_EQ(previews[5]->Slot(), -1);
    // The waiting preview does not have to notice a freed slot by itself. Switching it off and on
    // makes it ask again.
    extra->GetGameObject().SetActive(false);
    extra->GetGameObject().SetActive(true);
    EXPECT_EQ(extra->Slot(), freed);
    Object::Destroy(&extra->GetGameObject());
    Step(1);
    // Sixteen slots less one: the preview switched off above is still off, and the one that took
    // over its slot has been destroyed.
    EXPECT_EQ(ModelPreview::Active().size(), static_cast<std::size_t>(ModelPreview::SlotCount - 1));
}

TEST_F(ModelPreviewTest, TheFigureTurnsAndBreathesInRealTimeWhileTheGameIsPaused) {
    ModelPreview* preview = Add();
    ASSERT_NE(preview->Model(), nullptr);
    // With a time scale of 0 game time stands still, so whatever moves from here on must be driven
    // by real time.
    Time::SetTimeScale(0.0f);
    const float startYaw = preview->Yaw();
    // Sixty steps are one second, which is what makes the expected turn 25 degrees.
    Step(60);
    EXPECT_NEAR(preview->Yaw(), startYaw + 25.0f, 0.5f);  // the default 25° a second
    ASSERT_EQ(preview->PartPoses().size(), preview->Model()->Parts().size());
    // A copy, because the poses are compared with the preview's later ones.
    const std::vector<VoxelPartPose> before = preview->PartPoses();
    Step(20);
    bool moved = false;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // One shifted part is enough, as the idle need not move each of them.
        moved = moved || !(before[i].Shift == preview->PartPoses()[i].Shift);
    }
    EXPECT_TRUE(moved) << "the idle breathes";

    preview->Burst(Color::White(), 40);
    EXPECT_EQ(preview->Particles().size(), 40u);
    Step(120);  // two seconds: every cube has landed and gone
    EXPECT_TRUE(preview->Particles().empty());
    // The time scale is shared with later tests and has to be put back.
    Time::SetTimeScale(1.0f);
}

TEST_F(ModelPreviewTest, TheUiShowsItsSlotOfTheSharedPictureCroppedToTheRectanglesShape) {
    struct Case {
        Vector2 Size;
        float Aspect;  // of the picture part shown
    };
    // The expected aspect is width over height: 220 / 200 = 1.1 and 100 / 200 = 0.5. A preview
    // that ignored its rectangle would give the same ratio for all three.
    for (const Case& c : {Case{{220, 200}, 1.1f}, Case{{100, 200}, 0.5f}, Case{{300, 300}, 1.0f}}) {
        ModelPreview* preview = Add(c.Size);
        UiDrawList list;
        UiBatcher::Build(list);
        // One command means the preview is alone on the canvas, which holds because each round
        // destroys its preview and runs a frame before the next.
        ASSERT_EQ(list.Commands().size(), 1u);
        EXPECT_EQ(list.Commands()[0].Texture, ModelPreview::AtlasTexture());
        const UiImage* atlas = UiTextures::Get(ModelPreview::AtlasTexture());
        ASSERT_NE(atlas, nullptr);
        EXPECT_TRUE(atlas->IsTarget);
        // Bottom-left and top-right corners of the quad carry the picture's corners.
        const UiVertex& bl = list.Vertices()[0];
        const UiVertex& tr = list.Vertices()[2];
        // Texture coordinates run from 0 to 1 over the whole atlas, so multiplying by its size
        // gives pixels that can be compared with SlotPixels.
        const float u0 = bl.U * ModelPreview::AtlasSize, u1 = tr.U * ModelPreview::AtlasSize;
        // V grows downwards in the picture, so the bottom corner has the larger value and the
        // height is vBottom - vTop.
        const float vTop = tr.V * ModelPreview::AtlasSize, vBottom = bl.V * ModelPreview::AtlasSize;
        EXPECT_NEAR((u1 - u0) / (vBottom - vTop), c.Aspect, 0.01f);
        const Rect slot = preview->SlotPixels();
        // The bounds are strict: the part shown stays inside its slot, so the pictures in
        // neighbouring slots cannot show at its edges.
        EXPECT_GT(u0, slot.x);
        EXPECT_LT(u1, slot.XMax());
        EXPECT_GT(vTop, slot.y);
        EXPECT_LT(vBottom, slot.YMax());
        Object::Destroy(&preview->GetGameObject());
        Step(1);
    }
}

}  // namespace
