// The jump boost from the pad on level 2: the offer that stops the game, the rewarded advert behind
// Yes, the 90 s boost on real time with its countdown on screen, and what No and a missing advert do.

#include <gtest/gtest.h>

#include <memory>

#include "Ads/AdsManager.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/GameInformation.h"
#include "Services/BoostService/IBoostService.h"
#include "UI/BoostPanel.h"
#include "engine/ads/AdsSdk.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

// Each test boots level 2 with the advert backend it needs. The service's end event feeds _ended,
// so a test can tell how many boosts ran out, not just whether the multiplier fell.
class BoostOffer : public ::testing::Test {
protected:
    void Boot(engine::AdsBackend ads) {
        _game = GameHarness::StartPlaying(peakrun::testing::LevelWithAds(2, ads));
        ASSERT_NE(_game, nullptr);
        _game->RunSeconds(1.0);
        // The service is taken from the container once the game is playing, since the boot is what
        // fills the container.
        _boost = game::AllServices::Container().Single<game::IBoostService>();
        _boost->JumpBoostEnded().Add([this] { ++_ended; });
    }
    // The hero runs onto the level's jump-boost pad.
    void StepOnThePad() {
        engine::GameObject* pad = _game->Find("JumpBoostPad");
        ASSERT_NE(pad, nullptr);
        // Puts the hero straight onto the pad's position and then waits up to 120 frames for the
        // offer to open.
        _game->Factory()->CurrentHero()->TransferHeroToPoint({pad->GetTransform().Position(), {}});
        ASSERT_TRUE(_game->RunUntil([this] { return Offer()->ActiveSelf(); }, 120));
    }
    engine::GameObject* Offer() const { return _game->Find("BoostOffer"); }
    engine::GameObject* TimerPanel() const { return _game->Find("BoostTimerPanel"); }
    std::string TimerText() const { return _game->Find("BoostTimerText")->GetComponent<engine::Text>()->GetText(); }
    // The multiplier in force now, which is 1 without a boost. JumpBoostMultiplier, read in the
    // first test, is the configured strength it rises to.
    float Multiplier() const {
        return _game->Factory()->CurrentHero()->GetHeroMove()->CurrentJumpBoostMultiplier();
    }
    void Press(const char* button) { ASSERT_TRUE(_game->Find(button)->GetComponent<engine::Button>()->Press()); }

    std::unique_ptr<GameHarness> _game;
    game::IBoostService* _boost = nullptr;
    int _ended = 0;
};

TEST_F(BoostOffer, YesPlaysTheAdvertThenTheHeroJumpsHigherForNinetySecondsWithACountdown) {
    Boot(engine::AdsBackend::Simulated);
    StepOnThePad();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the offer stops the game";
    EXPECT_FALSE(game::GameInformation::IsCursorLocked());
    Press("BoostYes");
    ASSERT_NE(engine::AdsSdk::Showing(), nullptr);
    EXPECT_EQ(engine::AdsSdk::Showing()->Kind, engine::AdKind::RewardedVideo);
    // The advert runs its course although the time scale is 0. The two frames after it give the
    // reward and the closing of the offer time to take effect.
    _game->RunUntil([] { return engine::AdsSdk::Showing() == nullptr; }, 300);
    _game->RunFrames(2);

    EXPECT_FALSE(Offer()->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "back to normal speed after the advert";
    EXPECT_TRUE(game::GameInformation::IsCursorLocked());
    const float boosted = _game->Factory()->CurrentHero()->GetHeroMove()->JumpBoostMultiplier();
    EXPECT_GT(boosted, 1.0f);
    EXPECT_EQ(Multiplier(), boosted);
    EXPECT_TRUE(TimerPanel()->ActiveSelf());
    EXPECT_TRUE(_game->LogContains("boost timer"));

    _game->RunSeconds(1.0);
    EXPECT_EQ(TimerText(), "01:29");
    engine::Time::SetTimeScale(0.0f);  // real time: the boost runs on while the game is paused
    // Brings the total to a little over 89.2 s: past the countdown's end at 89 s and short of the
    // boost's end at 90 s. The one second further down then crosses 90.
    _game->RunSeconds(88.2);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(TimerPanel()->ActiveSelf()) << "the countdown ends a second before the boost";
    EXPECT_EQ(TimerText(), "00:00");
    EXPECT_EQ(Multiplier(), boosted);
    _game->RunSeconds(1.0);
    EXPECT_EQ(Multiplier(), 1.0f);
    EXPECT_EQ(_ended, 1);
}

TEST_F(BoostOffer, NoClosesAndYesWithoutAnAdvertLeavesTheOfferOpen) {
    Boot(engine::AdsBackend::None);
    StepOnThePad();
    Press("BoostYes");
    // These two seconds pass in real time while the game is stopped, so an offer that closed late
    // would be noticed.
    _game->RunSeconds(2.0);
    EXPECT_TRUE(Offer()->ActiveSelf()) << "nothing to show: the offer stays";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Press("BoostNo");
    EXPECT_FALSE(Offer()->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Multiplier(), 1.0f);
}

TEST_F(BoostOffer, TwoBoostsWithinNinetySecondsEndTwiceAndTheFirstEndAlreadyDropsTheMultiplier) {
    Boot(engine::AdsBackend::None);
    // Enables the boost through the service itself, so neither the pad nor an advert is involved.
    _boost->EnableJumpBoost();
    _game->RunSeconds(30.0);
    _boost->EnableJumpBoost();
    EXPECT_EQ(TimerText(), "01:30") << "the countdown starts again";
    // Now about 90.5 s after the first boost and 60.5 s after the second. The first has ended, and
    // the second has some 29.5 s left.
    _game->RunSeconds(60.5);
    EXPECT_EQ(_ended, 1);
    EXPECT_EQ(Multiplier(), 1.0f) << "the first boost's end, while the second still runs";
    // The panel follows the countdown restarted at 30 s, so the first boost's end does not hide
    // it.
    EXPECT_TRUE(TimerPanel()->ActiveSelf());
    // At about 120.5 s the second boost, which began at 30 s, has run its 90 s too.
    _game->RunSeconds(30.0);
    EXPECT_EQ(_ended, 2);
    EXPECT_FALSE(TimerPanel()->ActiveSelf());
}

}  // namespace
