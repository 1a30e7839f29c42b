// The HUD's answer to the gem balance: one icon flies to the counter per gem added, the level
// counter moves on (and bumps) when an icon arrives, other counters follow the balance at once.

#include <gtest/gtest.h>

#include <memory>

#include "Logic/SaveLoadSystem.h"
#include "UI/GemsAnimation.h"
#include "UI/GemsAnimationSpawner.h"
#include "UI/GemsCountText.h"
#include "engine/anim/AnimationClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

class GemIcons : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests use the game and
    // the spawner without checking them again.
    void SetUp() override {
        _game = GameHarness::StartPlaying(peakrun::testing::LevelWithAds(1, engine::AdsBackend::None));
        ASSERT_NE(_game, nullptr);
        _spawner = _game->FindComponent<game::GemsAnimationSpawner>();
        ASSERT_NE(_spawner, nullptr);
        // The level counter is read inside the event, which fixes what the player sees at the
        // moment of arrival, not a frame later.
        _spawner->GemArrived().Add([this] {
            ++_arrivals;
            _shownAtArrival.push_back(LevelCounter());
        });
        // A counter outside the level screen (the lobby's, the shop's).
        engine::GameObject* other = engine::GameObject::Create("ShopGems");
        other->AddComponent<engine::RectTransform>();
        _shopText = other->AddComponent<engine::Text>();
        other->AddComponent<game::GemsCountText>();
        _game->RunFrames(1);
    }
    std::string LevelCounter() const { return _game->Find("GemsCount")->GetComponent<engine::Text>()->GetText(); }
    // This is a running total for the whole game, so tests compare the difference between two
    // readings.
    int Bumps() const { return _game->Find("GemsPanel")->GetComponent<engine::AnimationClipPlayer>()->PlayCount(); }

    std::unique_ptr<GameHarness> _game;
    game::GemsAnimationSpawner* _spawner = nullptr;
    engine::Text* _shopText = nullptr;
    int _arrivals = 0;
    std::vector<std::string> _shownAtArrival;
};

// The cases share one game and build on each other, so their order matters: the balance goes 0, 5,
// 7, 4.
TEST_F(GemIcons, GrantsFlyOneIconPerGemAndSpendingFliesNone) {
    struct Case {
        const char* Name;
        std::vector<int> Grants;  // added in one frame
        int Icons;
        std::vector<std::string> Shown;  // the level counter at each arrival
    };
    // An arriving icon shows the whole balance instead of adding one. After a grant of five the
    // first icon already brings "5", and after 1 + 1 both icons bring "7".
    const std::vector<Case> cases = {
        {"a reward of five", {5}, 5, {"5", "5", "5", "5", "5"}},
        {"two quick pick-ups", {1, 1}, 2, {"7", "7"}},
        {"spending", {-3}, 0, {}},
    };
    int balance = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        _arrivals = 0;
        _shownAtArrival.clear();
        const std::string before = LevelCounter();
        const int bumps = Bumps();
        // No frame runs between the grants or before the three checks that follow, so those see
        // the immediate reaction to the balance change.
        for (int grant : c.Grants) {
            game::SaveLoadSystem::AddGems(grant);
            balance += grant;
        }
        EXPECT_EQ(_spawner->IconsInFlight(), c.Icons);
        EXPECT_EQ(_shopText->GetText(), std::to_string(balance)) << "other counters follow at once";
        EXPECT_EQ(LevelCounter(), before) << "the level counter waits for the icons";
        _game->RunSeconds(3.0);
        EXPECT_EQ(_arrivals, c.Icons);
        EXPECT_EQ(_spawner->IconsInFlight(), 0);
        EXPECT_EQ(_shownAtArrival, c.Shown);
        EXPECT_EQ(Bumps() - bumps, c.Icons);
    }
    // Only an arrival updates the level counter. Spending 3 sends no icon, so it keeps 7 while the
    // other counter shows 7 - 3 = 4.
    EXPECT_EQ(LevelCounter(), "7") << "unchanged by spending until its next update";
    EXPECT_EQ(_shopText->GetText(), "4");
    EXPECT_TRUE(_game->LogContains("gem arrived"));
}

TEST_F(GemIcons, IconThatStartsAtTheCounterArrivesOnItsFirstFrameAndAHugeGrantIsCapped) {
    game::SaveLoadSystem::AddGems(1);
    std::vector<game::GemsAnimation*> icons = engine::Object::FindObjectsOfType<game::GemsAnimation>();
    ASSERT_EQ(icons.size(), 1u);
    // The icon is moved before its first frame, so it has no distance left to fly and must still
    // arrive exactly once.
    icons[0]->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.06f, -0.01f});
    _game->RunFrames(1);
    EXPECT_EQ(_arrivals, 1);

    // The first icon has already landed, so the number in flight belongs to this grant alone. The
    // cap limits icons, not gems: the counter ends at 1 + 1000000.
    game::SaveLoadSystem::AddGems(1000000);
    EXPECT_EQ(_spawner->IconsInFlight(), game::GemsAnimationSpawner::MaxIconsPerGrant);
    _game->RunSeconds(3.0);
    EXPECT_EQ(LevelCounter(), "1000001");
}

}  // namespace
