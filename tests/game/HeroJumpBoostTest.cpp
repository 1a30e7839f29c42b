// The rewarded jump boost: the service's real-time timer, overlapping boosts, the offer request, its
// place among the registered services, and the hero's multiplier following it.

#include <gtest/gtest.h>

#include "Infrastructure/Services/AllServices.h"
#include "Services/BoostService/BoostService.h"
#include "engine/core/Time.h"
#include "game/HeroFixture.h"
#include "game/support/GameHarness.h"

using namespace engine;
using peakrun::testing::HeroFixture;

namespace {

// Listens to the boost service alongside the hero, so a test can compare what was announced with
// what the mover did.
class HeroJumpBoostTest : public HeroFixture {
protected:
    void SetUp() override {
        // The base set-up creates Boost, so it has to run before the handlers are added. They need
        // no removal: the base TearDown destroys the service while this fixture still exists.
        HeroFixture::SetUp();
        Boost->JumpBoostStarted().Add([this](int seconds) { Started.push_back(seconds); });
        Boost->JumpBoostEnded().Add([this] { ++Ended; });
    }
    // The length announced by each start, in order.
    std::vector<int> Started;
    int Ended = 0;
};

TEST_F(HeroJumpBoostTest, ABoostEndsNinetySecondsOfRealTimeLaterWhateverTheTimeScaleDid) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    Boost->EnableJumpBoost();
    ASSERT_EQ(Started, std::vector<int>{90}) << "announced at once, with its length";
    EXPECT_FLOAT_EQ(Mover->CurrentJumpBoostMultiplier(), Mover->JumpBoostMultiplier());

    Time::SetTimeScale(0.0f);  // an offer panel or an advert stops game time for a while
    // These 40 stopped seconds count towards the boost. With the 49.9 that follow, 89.9 s have
    // passed and it still runs; the next 0.2 s take it to 90.1 and past its end.
    Run(40.0f);
    Time::SetTimeScale(1.0f);
    Run(49.9f);
    EXPECT_EQ(Ended, 0);
    EXPECT_FLOAT_EQ(Mover->CurrentJumpBoostMultiplier(), 1.5f);
    Run(0.2f);
    EXPECT_EQ(Ended, 1);
    EXPECT_FLOAT_EQ(Mover->CurrentJumpBoostMultiplier(), 1.0f);
}

TEST_F(HeroJumpBoostTest, OverlappingBoostsEndEachOnItsOwnAndTheFirstEndAlreadyDropsTheMultiplier) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    Boost->EnableJumpBoost();
    Run(30.0f);
    Boost->EnableJumpBoost();
    EXPECT_EQ(Started, (std::vector<int>{90, 90}));
    // The boosts end at 90 s and 120 s. This run reaches 90.5 s, after the first end only, and the
    // later 30 s reach 120.5 s.
    Run(60.5f);
    EXPECT_EQ(Ended, 1);
    EXPECT_FLOAT_EQ(Mover->CurrentJumpBoostMultiplier(), 1.0f) << "while the second boost still runs";
    Run(30.0f);
    EXPECT_EQ(Ended, 2);
}

TEST_F(HeroJumpBoostTest, AHeroCreatedDuringABoostJumpsNormally) {
    Floor();
    Boost->EnableJumpBoost();
    // The hero subscribes as it is created, after the start was announced, so it misses that event
    // and keeps the multiplier of 1.
    ASSERT_NE(CreateHero(), nullptr);
    EXPECT_FLOAT_EQ(Mover->CurrentJumpBoostMultiplier(), 1.0f);
}

TEST_F(HeroJumpBoostTest, TheOfferIsAskedForOnlyThroughJumpBoostWant) {
    Boost->ShowNotificationPanel();  // nobody listens: nothing happens
    int wanted = 0;
    Boost->JumpBoostWant().Add([&] { ++wanted; });
    Boost->ShowNotificationPanel();
    Boost->ShowNotificationPanel();
    // Three requests were made, but the first came before the handler was added and is not
    // delivered later.
    EXPECT_EQ(wanted, 2);
    EXPECT_TRUE(Started.empty()) << "asking is not starting";
}

TEST_F(HeroJumpBoostTest, ADestroyedHeroNoLongerListensToTheService) {
    Floor();
    // Taken before the hero exists, so it covers the fixture's own handler and whatever else
    // already listens.
    const std::size_t before = Boost->JumpBoostStarted().SubscriberCount();
    ASSERT_NE(CreateHero(), nullptr);
    ASSERT_GT(Boost->JumpBoostStarted().SubscriberCount(), before);
    Object::Destroy(&HeroRoot->GetGameObject());
    // Destruction is given a frame to complete before the subscribers are counted.
    Frame();
    EXPECT_EQ(Boost->JumpBoostStarted().SubscriberCount(), before) << "the mover and the hero's sounds";
    EXPECT_EQ(Boost->JumpBoostEnded().SubscriberCount(), 1u);  // the fixture's own
    Boost->EnableJumpBoost();
    // Runs past the full 90 s so that both the start and the end event are raised with the hero
    // gone.
    Run(90.5f);
    EXPECT_EQ(Ended, 1);
}

// Uses the full game instead of HeroFixture, which registers a 90-second service of its own and
// would hide what the bootstrap state does.
TEST(HeroJumpBoostStartup, TheBootstrapStateRegistersTheBoostServiceWithTheStartupComponentsLength) {
    peakrun::testing::GameHarness game;
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil([&] { return game.StateMachine() != nullptr; }));
    // The length is read from the concrete class. The cast gives null both for a missing service
    // and for another implementation, and the assertion stops the test in either case.
    auto* service =
        dynamic_cast<game::BoostService*>(game::AllServices::Container().Single<game::IBoostService>());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->TimeToBoostInSeconds(), 90);
}

}  // namespace
