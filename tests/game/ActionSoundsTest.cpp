// The sounds of the player's own actions, read from the virtual output's record of what played: the
// hero's jump and landing (at every frame rate, and never while standing or riding a lift), the click
// of every UI button, the boost starting after the pad's offer, and the ticks of the countdown before
// an interstitial. Each plays once per action, from a source in the mixer's Sound group.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CourseGame.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Logic/FlyingPlatform.h"
#include "engine/ads/AdsSdk.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "game/support/GameHarness.h"
#include "support/FrameTimings.h"

using peakrun::testing::CourseGame;
using peakrun::testing::FrameTiming;
using peakrun::testing::GameHarness;

namespace {

// How often `clip` was started on the object `object` since the record was last cleared.
int Played(const std::string& object, const std::string& clip) {
    int count = 0;
    for (const engine::PlayedSound& played : engine::AudioSystem::Played()) {
        // Both the object and the clip must match by name, so the same clip played from another
        // object isn't counted.
        count += played.Object == object && played.Clip == clip;
    }
    return count;
}

// A missing object or source gives a text that matches no mixer group, so the caller's comparison
// fails with a readable message instead of following a null pointer.
std::string OutputGroup(const GameHarness& game, const std::string& object) {
    engine::GameObject* found = game.Find(object);
    engine::AudioSource* source = found != nullptr ? found->GetComponent<engine::AudioSource>() : nullptr;
    return source != nullptr ? source->OutputRef().Group : "(no source)";
}

// Runs every hero test once for each frame timing, because jumps and landings are noticed frame by
// frame and could be missed or doubled at some rates. Counts are totals since the record was last
// cleared.
class HeroSoundsAtFrameRates : public ::testing::TestWithParam<FrameTiming> {
protected:
    HeroSoundsAtFrameRates() : Course({{"Pieces.json", {0.0f, 0.0f, 2.0f}}}, 1, GetParam().Times) {}
    void SetUp() override { ASSERT_TRUE(Course.Start()); }

    int Jumps() const { return Played("HeroSounds", "Jump.ogg"); }
    int Landings() const { return Played("HeroSounds", "Land.ogg"); }
    // Presses space and holds it until TimeOnTheAir passes 99, the sign that the jump was taken,
    // then releases it so that the next call is a new press. It returns before the hero has
    // necessarily left the ground.
    void Jump() {
        engine::InputSystem::Queue(engine::InputEvent::Key("space", true));
        ASSERT_TRUE(Course.Game().RunUntil([&] { return Course.Mover()->TimeOnTheAir() > 99.0f; }, 3));
        engine::InputSystem::Queue(engine::InputEvent::Key("space", false));
    }

    CourseGame Course;
};

TEST_P(HeroSoundsAtFrameRates, JumpAndLandingSoundOnceEachAndStandingStaysQuiet) {
    ASSERT_TRUE(Course.RunUntilGrounded());
    Course.Game().RunSeconds(1.0);
    EXPECT_EQ(Landings(), 0) << "being put on the course at the start is no landing";
    EXPECT_EQ(OutputGroup(Course.Game(), "HeroSounds"), "Sound");

    Jump();
    EXPECT_EQ(Jumps(), 1);
    // Leaving the ground has to be seen first. Otherwise the wait for landing below could be met
    // at once by the ground the hero still stands on.
    ASSERT_TRUE(Course.Game().RunUntil([&] { return !Course.Mover()->Controller()->IsGrounded(); }, 10));
    EXPECT_EQ(Landings(), 0) << "in the air";
    ASSERT_TRUE(Course.RunUntilGrounded(300));
    // Two further frames give the landing time to be noticed and its sound recorded.
    Course.Game().RunFrames(2);
    EXPECT_EQ(Landings(), 1);
    Course.Game().RunSeconds(2.0);
    EXPECT_EQ(Jumps(), 1);
    EXPECT_EQ(Landings(), 1) << "standing plays nothing more";

    // Two quick jumps in a row: one sound each, and a landing after each.
    for (int jump = 2; jump <= 3; ++jump) {
        Jump();
        ASSERT_TRUE(Course.Game().RunUntil([&] { return !Course.Mover()->Controller()->IsGrounded(); }, 10));
        ASSERT_TRUE(Course.RunUntilGrounded(300));
        Course.Game().RunFrames(2);
        EXPECT_EQ(Jumps(), jump);
        EXPECT_EQ(Landings(), jump);
    }
}

TEST_P(HeroSoundsAtFrameRates, RidingALiftUpAndDownMakesNoLandingSound) {
    game::FlyingPlatform* lift = Course.Game().Find("Lift")->GetComponent<game::FlyingPlatform>();
    // Waits until the lift has only just stopped at its first platform, less than 0.2 s ago, which
    // leaves nearly the whole stop for getting the hero aboard.
    ASSERT_TRUE(Course.Game().RunUntil(
        [&] {
            return lift->CurrentPlatformIndex() == 0 && lift->CurrentPointIndex() == 0 &&
                   engine::Time::GetTime() - lift->StartStandingTimeOnPoint() < 0.2f;
        },
        2000));
    Course.Warp({-40.0f, 0.0f, 0.5f});
    ASSERT_TRUE(Course.RunUntilGrounded());
    Course.Game().RunFrames(2);
    // Being moved onto the lift may itself count as a landing, so the ride is measured from this
    // number instead of from zero.
    const int landed = Landings();

    bool rose = false;
    ASSERT_TRUE(Course.Game().RunUntil(
        [&] {
            // Remembers that the lift has been at the other platform. Without it the wait would
            // end immediately, because the lift starts out at index 0.
            rose = rose || lift->CurrentPlatformIndex() == 1;
            return rose && lift->CurrentPlatformIndex() == 0;
        },
        2000));
    EXPECT_EQ(Landings(), landed);
    EXPECT_EQ(Jumps(), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, HeroSoundsAtFrameRates, ::testing::ValuesIn(peakrun::testing::FrameTimings()),
                         peakrun::testing::FrameTimingName);

TEST(ButtonSounds, EveryButtonPressClicksOnceAndADisabledButtonStaysSilent) {
    std::unique_ptr<GameHarness> game = GameHarness::StartPlaying({});
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->ActiveBuildIndex(), 1);
    EXPECT_EQ(OutputGroup(*game, "ButtonSound"), "Sound");
    // Clears whatever was played on the way into the level, so the counts below start at zero.
    engine::AudioSystem::ClearPlayed();

    // A bare engine button and the settings button (one of the game's own button components), tapped
    // as a player taps them.
    ASSERT_TRUE(game->TapUi("NextLevel"));
    game->RunFrames(2);
    EXPECT_EQ(Played("ButtonSound", "Button.ogg"), 1);
    engine::Button* next = game->Find("NextLevel")->GetComponent<engine::Button>();
    next->SetInteractable(false);
    // The press is refused and says so by returning false; the total must stay at 1.
    EXPECT_FALSE(next->Press());
    game->RunFrames(2);
    EXPECT_EQ(Played("ButtonSound", "Button.ogg"), 1);

    ASSERT_TRUE(game->TapUi("SettingsButton"));
    game->RunFrames(2);
    // The record isn't cleared in between, so 2 means one click from each of the two buttons.
    EXPECT_EQ(Played("ButtonSound", "Button.ogg"), 2);
    EXPECT_EQ(game->Log().ErrorCount(), 0u);
}

TEST(BoostSounds, TheBoostStartingAfterThePadsOfferSoundsOnce) {
    std::unique_ptr<GameHarness> game =
        GameHarness::StartPlaying(peakrun::testing::LevelWithAds(2, engine::AdsBackend::Simulated));
    ASSERT_NE(game, nullptr);
    game->RunSeconds(1.0);
    engine::GameObject* pad = game->Find("JumpBoostPad");
    ASSERT_NE(pad, nullptr);
    // Puts the hero straight onto the pad, so the test doesn't depend on steering there.
    game->Factory()->CurrentHero()->TransferHeroToPoint({pad->GetTransform().Position(), {}});
    ASSERT_TRUE(game->RunUntil([&] { return game->Find("BoostOffer")->ActiveSelf(); }, 120));
    EXPECT_EQ(Played("HeroSounds", "Boost.ogg"), 0) << "only an offer so far";

    ASSERT_TRUE(game->Find("BoostYes")->GetComponent<engine::Button>()->Press());
    // The result isn't checked here. If the boost didn't start, the multiplier asserted below
    // would not be above 1.
    game->RunUntil([] { return engine::AdsSdk::Showing() == nullptr; }, 300);
    game->RunFrames(2);
    ASSERT_GT(game->Factory()->CurrentHero()->GetHeroMove()->CurrentJumpBoostMultiplier(), 1.0f);
    EXPECT_EQ(Played("HeroSounds", "Boost.ogg"), 1);
    // Three more seconds with the boost given show that its sound isn't started again.
    game->RunSeconds(3.0);
    EXPECT_EQ(Played("HeroSounds", "Boost.ogg"), 1);
}

TEST(CountdownSounds, EachNumberBeforeAnInterstitialTicksOnce) {
    peakrun::testing::GameHarnessOptions options = peakrun::testing::LevelWithAds(1, engine::AdsBackend::Simulated);
    // At 0.25 s a frame, a number stays up over several frames whenever it lasts longer than that,
    // so a tick started on every frame would push the total past 4.
    options.FrameTime = 0.25f;
    std::unique_ptr<GameHarness> game = GameHarness::StartPlaying(options);
    ASSERT_NE(game, nullptr);
    game->RunUntil([] { return engine::AdsSdk::Showing() != nullptr; }, 1000);  // the first one, unannounced
    // The first interstitial has to be over before the countdown to the next can be followed. It
    // came without a notice, so no tick is expected yet.
    game->RunUntil([] { return engine::AdsSdk::Showing() == nullptr; }, 100);
    EXPECT_EQ(Played("AdsNotificationPanel", "CountdownTick.ogg"), 0);
    EXPECT_EQ(OutputGroup(*game, "AdsNotificationPanel"), "Sound");

    engine::GameObject* notice = game->Find("AdsNotice");
    int ticksWhileShown = 0;
    game->RunUntil(
        [&] {
            if (notice->ActiveSelf()) {
                // Overwritten on each frame the notice is up, so it ends as the last count seen
                // while the player could read the numbers.
                ticksWhileShown = Played("AdsNotificationPanel", "CountdownTick.ogg");
            }
            return engine::AdsSdk::Showing() != nullptr;
        },
        1000);
    EXPECT_EQ(ticksWhileShown, 4) << "4, 3, 2, 1";
    // The same total once the advert is showing means that no tick came after the notice was gone.
    EXPECT_EQ(Played("AdsNotificationPanel", "CountdownTick.ogg"), 4);
}

}  // namespace
