// Skipping ahead to the next save point: the offer after repeated deaths, the rewarded advert it asks
// for, and where the hero lands.

#include <gtest/gtest.h>

#include <memory>

#include "Ads/AdsManager.h"
#include "Hero/Hero.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/TransferToSavePointState.h"
#include "Logic/SaveLoadSystem.h"
#include "UI/GoToNextPointButton.h"
#include "UI/MoveHeroToNextSavePoint.h"
#include "engine/ads/AdsSdk.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

class SavePointSkip : public ::testing::Test {
protected:
    void Boot(engine::AdsBackend ads) {
        _game = GameHarness::StartPlaying(peakrun::testing::LevelWithAds(1, ads, 0.5f, 1.0f));
        ASSERT_NE(_game, nullptr);
        _game->RunSeconds(1.0);
        ASSERT_NE(Offer(), nullptr);
    }
    // What a hazard does: one more death, then the hero is put back behind the curtain.
    void Die() {
        game::SaveLoadSystem::AddDeathCount();
        _game->StateMachine()->Enter<game::TransferToSavePointState>();
        ASSERT_TRUE(_game->RunUntilPlaying());
    }
    engine::GameObject* Offer() const { return _game->Find("SkipOffer"); }
    game::GoToNextPointButton* Button() const { return Offer()->GetComponent<game::GoToNextPointButton>(); }
    engine::Vector3 HeroPosition() const { return _game->Factory()->CurrentHero()->GetTransform().Position(); }

    std::unique_ptr<GameHarness> _game;
};

TEST_F(SavePointSkip, OfferShowsAfterTheThirdDeathAndTheWatchedAdvertMovesTheHeroToTheNextSavePoint) {
    Boot(engine::AdsBackend::Simulated);
    Die();
    Die();
    EXPECT_FALSE(Offer()->ActiveSelf()) << "two deaths";
    Die();
    EXPECT_TRUE(Offer()->ActiveSelf()) << "the third death";

    int moved = 0;
    Button()->OnMoved().Add([&] { ++moved; });
    Button()->OnButtonClick();
    EXPECT_EQ(moved, 1) << "raised when the advert is asked for";
    EXPECT_NE(engine::AdsSdk::Showing(), nullptr);
    _game->RunUntil([] { return engine::AdsSdk::Showing() == nullptr; }, 200);
    _game->RunFrames(5);

    // No save point passed yet: the first one after the start, at (0, 0, 50).
    EXPECT_NEAR(HeroPosition().z, 50.0f, 0.5f);
    EXPECT_EQ(game::SaveLoadSystem::DeathCount(), 0);
    EXPECT_FALSE(Offer()->ActiveSelf()) << "the transfer hides the offer again";
}

TEST_F(SavePointSkip, KeyAndClickBothAskAndNothingMovesWithoutAnAdvert) {
    Boot(engine::AdsBackend::None);
    for (int i = 0; i < 3; ++i) {
        Die();
    }
    ASSERT_TRUE(Offer()->ActiveSelf());
    int moved = 0;
    Button()->OnMoved().Add([&] { ++moved; });
    const engine::Vector3 before = HeroPosition();
    engine::InputSystem::Queue(engine::InputEvent::Key("r", true));
    _game->RunFrames(1);
    engine::InputSystem::Queue(engine::InputEvent::Key("r", false));
    _game->RunFrames(1);
    Button()->OnButtonClick();
    EXPECT_EQ(moved, 2);
    _game->RunSeconds(3.0);
    EXPECT_TRUE(game::AdsManager::Instance()->HasPendingReward()) << "no advert loaded: the request waits";
    EXPECT_EQ(game::SaveLoadSystem::DeathCount(), 3);
    EXPECT_TRUE(Offer()->ActiveSelf()) << "the offer stays";
    EXPECT_NEAR(HeroPosition().z, before.z, 0.5f);
}

TEST_F(SavePointSkip, ProgressTextFollowsTheSavePointIndex) {
    Boot(engine::AdsBackend::None);
    engine::Text* text = _game->Find("SavePointNumber")->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(text->GetText(), "0/4") << "level 1 has four save points, none passed";
    game::SaveLoadSystem::SaveCurrentSavePointIndex(2);
    EXPECT_EQ(text->GetText(), "2/4");
}

TEST_F(SavePointSkip, PastTheLastSavePointOnlyTheDeathCountIsCleared) {
    Boot(engine::AdsBackend::None);
    game::SaveLoadSystem::SaveCurrentSavePointIndex(3);  // the last save point of level 1
    game::SaveLoadSystem::AddDeathCount();
    const engine::Vector3 before = HeroPosition();
    auto* move = Offer()->GetComponent<game::MoveHeroToNextSavePoint>();
    ASSERT_NE(move, nullptr);
    Offer()->SetActive(true);
    move->Move(true);
    _game->RunFrames(5);
    EXPECT_EQ(game::SaveLoadSystem::DeathCount(), 0);
    EXPECT_NEAR(HeroPosition().z, before.z, 0.5f);
    EXPECT_TRUE(Offer()->ActiveSelf()) << "no transfer, so the offer keeps its state";
}

}  // namespace
