/*
 * Checks eased curves between keyed values, and the clip player that bumps an object's scale and
 * brings it back. The curve is evaluated directly, without an engine; the player needs the engine
 * fixture because it advances with stepped frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationClipPlayer.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimationCurve;
using engine::Vector2;

// Halfway between two keys the easing gives the plain average, so 0.25 yields 0.5. Times outside
// the keys take the nearest end, and NaN gives 0 here instead of spreading.
TEST(AnimationCurveTest, EasesBetweenKeysAndHoldsTheEnds) {
    const AnimationCurve curve({Vector2(0.0f, 0.0f), Vector2(0.5f, 1.0f), Vector2(1.0f, 0.0f)});
    struct Case {
        float Time;
        float Value;
    };
    for (const Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.25f, 0.5f}, Case{0.5f, 1.0f}, Case{0.75f, 0.5f},
                         Case{1.0f, 0.0f}, Case{7.0f, 0.0f}, Case{NAN, 0.0f}}) {
        EXPECT_NEAR(curve.Evaluate(c.Time), c.Value, 1e-5f) << c.Time;
    }
    // A tenth of the way to the key at 0.5, where a straight line would already give 0.1.
    EXPECT_LT(curve.Evaluate(0.05f), 0.05f) << "eased: flat at a key";
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    // Keys may be given in any order: time 0 must find the second one, with value 1.
    const AnimationCurve unsorted({Vector2(1.0f, 2.0f), Vector2(0.0f, 1.0f)});
    EXPECT_FLOAT_EQ(unsorted.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(unsorted.Length(), 1.0f);
}

class ClipPlayerTest : public peakrun::testing::EngineFixture {};

TEST_F(ClipPlayerTest, BumpReturnsToTheRestingScaleAlsoWhilePaused) {
    engine::GameObject* object = engine::GameObject::Create("Counter");
    object->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* player = object->AddComponent<engine::AnimationClipPlayer>();
    engine::Time::SetTimeScale(0.0f);
    player->Play();
    Step(6);  // 0.1 s: the top of the bump
    EXPECT_GT(object->GetTransform().LocalScale().x, 2.4f);
    // Restarted at the top of the bump. The resting scale must still be 2; taking the raised scale
    // as the new rest would make the object grow with each replay.
    player->Play();  // again from the start
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 2.0f);
    Step(30);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(object->GetTransform().LocalScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(player->PlayCount(), 2);
}

}  // namespace
