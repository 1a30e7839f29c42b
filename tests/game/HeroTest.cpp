// The hero template as a whole: its root's transfers and reset, the animator feed, the skin, the
// diagnostic ground probe, the save-point guard time and the hero's part of the state report.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Data/PlayerProgress.h"
#include "Hero/GroundChecker.h"
#include "Hero/HeroAnimator.h"
#include "Hero/SkinChanger.h"
#include "Hero/SkinsScriptableObject.h"
#include "Infrastructure/GameLaunch.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReport.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/HeroFixture.h"

using namespace engine;
using peakrun::testing::HeroFixture;

namespace {

// Adds a shortcut to the animator's state machine to the shared hero fixture.
class HeroTest : public HeroFixture {
protected:
    // Goes through HeroRoot, so it may be called only after a hero has been created.
    Animator* HeroAnimatorMachine() const { return HeroRoot->GetHeroAnimator()->GetAnimator(); }
};

// Checks the references between the template's components right after creation, before any input.
TEST_F(HeroTest, TheTemplateWiresMoverAnimatorSkinAndCameraRigWithoutComplaint) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    EXPECT_EQ(Log.ErrorCount(), 0u);
    ASSERT_NE(Mover, nullptr);
    ASSERT_NE(HeroRoot->GetHeroAnimator(), nullptr);
    ASSERT_NE(HeroAnimatorMachine(), nullptr);
    ASSERT_NE(Rig, nullptr);
    ASSERT_NE(Rig->Camera(), nullptr);
    // Addresses are compared: the mover must hold the rig's own transform, not one with equal
    // values.
    EXPECT_EQ(Mover->CameraTransform(), &Rig->GetTransform()) << "the mover walks along the rig's heading";
    // A human-sized capsule standing on its feet at the object's origin.
    CharacterController* controller = Controller();
    // With height 2 and centre y 1 the capsule's bottom lies at 1 - 2/2 = 0, which is the object's
    // origin.
    EXPECT_FLOAT_EQ(controller->Height(), 2.0f);
    EXPECT_FLOAT_EQ(controller->Radius(), 0.5f);
    EXPECT_EQ(controller->Center(), Vector3(0, 1, 0));
    // The controller may rest up to its skin width off the floor, so an exact 0 would be too
    // strict.
    EXPECT_NEAR(HeroPosition().y, 0.0f, controller->SkinWidth() + 1e-3f);
    // The rig's obstacle layers never include the hero's own.
    EXPECT_EQ(Rig->CollisionLayers() & (1 << HeroRoot->GetGameObject().Layer()), 0);
    EXPECT_FALSE(HeroRoot->GetComponent<game::GroundChecker>()->Enabled()) << "the probe logs every frame";
}

// Brings mover, camera and animator out of their starting state first, so that each check after
// the transfer can tell a reset from a value that never changed.
TEST_F(HeroTest, TransferToAPointWarpsResetsTheHeroAndAnnouncesIt) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    int transfers = 0;
    HeroRoot->HeroTransfered().Add([&] { ++transfers; });
    // As after a hazard: the mover is off, the camera turned, the animator deep in a state.
    Mover->SetEnabled(false);
    FingerDown({100, 100});
    DragFinger({200, -50});
    Run(0.5f);
    // The time in the state must be well above 0 here, or the later check for 0 would prove
    // nothing.
    ASSERT_GT(HeroAnimatorMachine()->CurrentStateTime(), 0.4f);

    // No frame runs between the transfer and the checks, so its effects must be immediate, and
    // gravity has not yet moved the hero from the exact position.
    HeroRoot->TransferHeroToPoint(game::LevelStaticData::Point({5, 0, 5}, {0, 90, 0}));

    EXPECT_EQ(transfers, 1);
    // The warp puts the hero 2 units above the given point: y 0 becomes 2.
    EXPECT_EQ(HeroPosition(), Vector3(5, 2, 5));
    EXPECT_NEAR(HeroRoot->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(Mover->Enabled());
    EXPECT_LT(Vector3::Distance(CameraPosition(), Rig->StartPosition()->Position()), 1e-4f);
    EXPECT_EQ(HeroAnimatorMachine()->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(HeroAnimatorMachine()->CurrentStateTime(), 0.0f) << "the state machine restarted";
    EXPECT_TRUE(HeroRoot->GetHeroAnimator()->Enabled());
}

// Transfers twice, first with another level's record and then with one of this level, and tells
// moving apart from resetting.
TEST_F(HeroTest, TransferToTheSavedPositionMovesOnlyForARecordOfThisLevelButAlwaysResets) {
    Floor();
    ASSERT_NE(CreateHero({1, 0, 1}), nullptr);
    int transfers = 0;
    HeroRoot->HeroTransfered().Add([&] { ++transfers; });
    const Vector3 start = HeroPosition();

    // This case needs the fixture's current level to be other than 2, or the record would count as
    // this level's.
    game::PlayerProgress elsewhere(2);
    elsewhere.WorldData.PositionOnLevel = game::PositionOnLevel(2, {8, 0, 8}, {});
    Mover->SetEnabled(false);
    HeroRoot->TransferHeroToSavedPosition(elsewhere);
    // The hero stays where it was, yet the mover is enabled again and the event is raised, as the
    // next two checks show.
    EXPECT_EQ(HeroPosition(), start);
    EXPECT_TRUE(Mover->Enabled());
    EXPECT_EQ(transfers, 1);

    game::PlayerProgress here(CurrentLevelNumber);
    here.WorldData.PositionOnLevel = game::PositionOnLevel(CurrentLevelNumber, {8, 0.5f, -4}, {0, 45, 0});
    HeroRoot->TransferHeroToSavedPosition(here);
    // The saved height of 0.5 plus the lift of 2 gives 2.5.
    EXPECT_EQ(HeroPosition(), Vector3(8, 2.5f, -4));
    EXPECT_EQ(transfers, 2);
}

TEST_F(HeroTest, TheAnimatorSpeedEasesTowardsTheMoveAndGroundedFollowsTheController) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    Animator* machine = HeroAnimatorMachine();
    EXPECT_FLOAT_EQ(machine->GetFloat("Speed"), 0.0f);
    EXPECT_TRUE(machine->GetBool("Grounded"));

    Key("w", true);
    Frame();
    // One frame closes clamp01(dt x _animationSpeed 10) = 1/6 of the gap to the input's length 1.
    EXPECT_NEAR(machine->GetFloat("Speed"), 1.0f / 6.0f, 1e-4f);
    // Each frame leaves 5/6 of the gap, so after another 60 frames about 0.00002 of it remains,
    // well within the tolerance.
    Run(1.0f);
    EXPECT_NEAR(machine->GetFloat("Speed"), 1.0f, 1e-3f);
    EXPECT_EQ(machine->CurrentStateName(), "Run");

    Key("w", false);
    Frame();
    // The first frame after release closes a sixth of the gap from 1 to 0, which leaves 5/6.
    EXPECT_NEAR(machine->GetFloat("Speed"), 5.0f / 6.0f, 1e-3f) << "eases down, no snap";
    Run(1.0f);
    EXPECT_NEAR(machine->GetFloat("Speed"), 0.0f, 1e-3f);

    Key("space", true);
    // After 0.2 s the jump is still in the air, so the animator must have left the ground states.
    Run(0.2f);
    EXPECT_FALSE(machine->GetBool("Grounded"));
    EXPECT_EQ(machine->CurrentStateName(), "Fall");
}

// Raises the skin event directly, without shop or save, and compares the renderer's material with
// the catalogue entry of the same index.
TEST_F(HeroTest, TheAnnouncedSkinNumberPicksTheCataloguesMaterialAndABadNumberIsLoggedAndIgnored) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    auto* changer = HeroRoot->GetComponent<game::SkinChanger>();
    ASSERT_NE(changer, nullptr);
    ASSERT_NE(changer->Skin(), nullptr);
    std::shared_ptr<game::SkinsScriptableObject> skins =
        Resources::Load<game::SkinsScriptableObject>("Skins");
    ASSERT_NE(skins, nullptr);
    // Index 3 is read below, so at least four materials must exist.
    ASSERT_GE(skins->SkinMaterials.Count(), 4u);
    EXPECT_EQ(changer->SkinsMaterial(), skins) << "the template uses the shared catalogue";

    game::SaveLoadSystem::SkinChanged.Invoke(3);
    EXPECT_EQ(changer->Skin()->GetMaterial(), skins->SkinMaterials[3]);
    game::SaveLoadSystem::SkinChanged.Invoke(0);
    EXPECT_EQ(changer->Skin()->GetMaterial(), skins->SkinMaterials[0]);

    // The count itself is the first index past the end and -1 the first below the start, so both
    // edges of the range are tried.
    game::SaveLoadSystem::SkinChanged.Invoke(static_cast<int>(skins->SkinMaterials.Count()));
    game::SaveLoadSystem::SkinChanged.Invoke(-1);
    // Skin 0 was set just before, and it must survive both bad numbers.
    EXPECT_EQ(changer->Skin()->GetMaterial(), skins->SkinMaterials[0]);
    // Each refused number logs one error, hence two.
    EXPECT_EQ(Log.ErrorCount(), 2u);
    EXPECT_TRUE(Log.ContainsError("is not in the catalogue"));

    // The count is compared with its earlier value, not with 0, because other listeners may be
    // subscribed too.
    const std::size_t listeners = game::SaveLoadSystem::SkinChanged.SubscriberCount();
    Object::Destroy(&HeroRoot->GetGameObject());
    // The frame lets the destruction take effect before the subscribers are counted again.
    Frame();
    EXPECT_EQ(game::SaveLoadSystem::SkinChanged.SubscriberCount(), listeners - 1);
}

TEST_F(HeroTest, SavePointsStayUntriggeredForHalfASecondAfterTheLevelLoaded) {
    Floor();
    ASSERT_NE(CreateHero({}, 0.0f, 0.0f), nullptr);
    ASSERT_FLOAT_EQ(Mover->TimeInSecondsCantTriggered(), 0.5f);
    EXPECT_FALSE(Mover->CanTriggered());
    // 0.45 s lies just under the guard time of 0.5 s; the further 0.1 s brings the total to 0.55
    // s, just over it.
    Run(0.45f);
    EXPECT_FALSE(Mover->CanTriggered());
    Run(0.1f);
    EXPECT_TRUE(Mover->CanTriggered());
}

TEST_F(HeroTest, TheGroundProbeFindsTheFloorUnderTheHeroAndLogsItsName) {
    Floor();
    ASSERT_NE(CreateHero(), nullptr);
    auto* probe = HeroRoot->GetComponent<game::GroundChecker>();
    // The template leaves the probe disabled, so it is switched on by hand.
    probe->SetEnabled(true);
    Frame();
    EXPECT_TRUE(probe->IsGrounded());
    EXPECT_TRUE(Log.Contains("Floor"));
    Mover->Warp(game::Vector3Data(0, 20, 0), {});
    // With the mover off the hero stays at height 20 and does not fall back towards the floor
    // during the frame.
    Mover->SetEnabled(false);
    // The earlier line with the floor's name would otherwise satisfy the search below.
    Log.Clear();
    Frame();
    EXPECT_FALSE(probe->IsGrounded());
    EXPECT_FALSE(Log.Contains("Floor"));
}

// Builds the report three times: without a hero, with a fresh one, and after deaths, a save point
// and a warp.
TEST_F(HeroTest, TheStateReportDescribesTheCurrentHero) {
    game::GameLaunch::AddStateSections();
    EXPECT_TRUE(nlohmann::json::parse(StateReport::Build())["hero"].is_null()) << "no hero yet";

    // The player data starts without a saved record, which is why the death count and the save
    // point are null further down.
    game::SaveLoadSystem::InitializePlayerData(nullptr);
    Floor();
    ASSERT_NE(CreateHero({2, 0, 3}, 90.0f), nullptr);
    nlohmann::json hero = nlohmann::json::parse(StateReport::Build())["hero"];
    ASSERT_TRUE(hero.is_object()) << hero.dump();
    EXPECT_NEAR(hero["position"][0].get<float>(), 2.0f, 1e-3f);
    EXPECT_NEAR(hero["position"][1].get<float>(), HeroPosition().y, 1e-5f);
    EXPECT_NEAR(hero["position"][2].get<float>(), 3.0f, 1e-3f);
    EXPECT_NEAR(hero["rotation"][1].get<float>(), 90.0f, 1e-3f);
    EXPECT_EQ(hero["grounded"], true);
    EXPECT_EQ(hero["moverEnabled"], true);
    EXPECT_TRUE(hero["deathCount"].is_null()) << "never written";
    EXPECT_TRUE(hero["savePointIndex"].is_null());

    game::SaveLoadSystem::AddDeathCount();
    game::SaveLoadSystem::AddDeathCount();
    game::SaveLoadSystem::SaveCurrentSavePointIndex(3);
    Mover->SetEnabled(false);
    Mover->Warp(game::Vector3Data(0, 10, 0), {});
    // The parsed report is a snapshot, so it has to be built again to show the changes.
    hero = nlohmann::json::parse(StateReport::Build())["hero"];
    EXPECT_EQ(hero["deathCount"], 2);
    EXPECT_EQ(hero["savePointIndex"], 3);
    EXPECT_EQ(hero["moverEnabled"], false);
    EXPECT_EQ(hero["grounded"], false) << "a warp takes the controller out of the world and back";
    game::GameLaunch::RemoveStateSections();
}

}  // namespace
