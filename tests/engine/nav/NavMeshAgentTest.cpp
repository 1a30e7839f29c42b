// The navigation mesh built from a scene's boxes, and agents walking on it: destinations, links
// crossed by the engine or by game code, stops, pauses, and the bad content that is reported.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshLink.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

// Builds small scenes from box floors and one-way links, turns them into a navigation mesh and
// steps frames while an agent walks. The order matters: floors and links are placed first, Build
// makes the mesh from them, and the agents come after it. The mesh, the time scale and the log are
// reached through static or fixture state, so a test that changes one of them sees the effect in
// all its later steps.
class NavMeshAgentTest : public peakrun::testing::EngineFixture {
protected:
    // A floor whose top is at y = `top`, centred on (x, z).
    void Floor(Vector3 center, Vector3 size) {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->GetTransform().SetPosition(center);
        // The position is the box's centre, so a 1 m thick floor at y = -0.5 has its top at y = 0.
        floor->AddComponent<engine::BoxCollider>()->SetSize(size);
    }

    // Agents can cross from start to end only; PathsFollowLinksAndSeparateIslandsAreUnreachable
    // checks that the way back is closed.
    engine::NavMeshLink* Link(const std::string& name, Vector3 start, Vector3 end) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* link = object->AddComponent<engine::NavMeshLink>();
        link->SetPoints(start, end);
        return link;
    }

    // Adding the surface is what builds the mesh. Tests query it straight after this call without
    // stepping a frame, so everything it should contain has to be placed before.
    void Build() {
        engine::GameObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
    }

    // Two 10 m floors, top at y = 0, with a 4 m gap between z = 10 and z = 14, joined by one link.
    void TwoFloorsAndALink() {
        // Centre 5 and length 10 cover z = 0 to 10; the next floor, centred on 19, covers 14 to
        // 24.
        Floor({0, -0.5f, 5}, {6, 1, 10});
        Floor({0, -0.5f, 19}, {6, 1, 10});
        // Both ends lie 1 m inside their floor, clear of the edges.
        Link("GapLink", {0, 0, 9}, {0, 0, 15});
        Build();
    }

    // The position is set before the agent is added, so the agent starts out where the test wants
    // it.
    engine::NavMeshAgent* Agent(Vector3 at, float speed = 4.0f) {
        engine::GameObject* object = engine::GameObject::Create("Runner");
        object->GetTransform().SetPosition(at);
        auto* agent = object->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(speed);
        return agent;
    }
};

class NavMeshAgentFrameTimes : public NavMeshAgentTest, public ::testing::WithParamInterface<float> {};

// Runs the same walk at three frame rates, so a crossing that depends on the size of a step would
// fail in one of them.
TEST_P(NavMeshAgentFrameTimes, CrossesALinkByItselfAndArrives) {
    const float frameTime = GetParam();
    TwoFloorsAndALink();
    ASSERT_TRUE(engine::NavMesh::IsBuilt());
    engine::NavMeshAgent* agent = Agent({0, 0, 2});
    agent->SetDestination({0, 0, 22});
    bool sawLink = false;
    // The limit is 20 s of game time, about 600 steps at 30 frames a second. The 20 m walk takes
    // about 5 s at 4 m/s, so only a stuck agent uses it up.
    for (int i = 0; i < static_cast<int>(20.0f / frameTime) && agent->RemainingDistance() > 0.3f; ++i) {
        Step(1, frameTime);
        // Remembered across frames, because the agent is off the link again by the time it
        // arrives.
        sawLink = sawLink || agent->IsOnOffMeshLink();
    }
    EXPECT_TRUE(sawLink) << "the only way over the gap is the link";
    EXPECT_LT(agent->RemainingDistance(), 0.3f);
    EXPECT_NEAR(agent->GetTransform().Position().z, 22.0f, 0.3f);
    EXPECT_EQ(Log.ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, NavMeshAgentFrameTimes, ::testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 144));

TEST_F(NavMeshAgentTest, GameCodeCarriesAnAgentOverALinkAndCompletesIt) {
    TwoFloorsAndALink();
    engine::NavMeshAgent* agent = Agent({0, 0, 2});
    // With this off the agent stops at the link and leaves the crossing to the caller, who must
    // call CompleteOffMeshLink.
    agent->SetAutoTraverseOffMeshLink(false);
    agent->SetDestination({0, 0, 22});
    // Gives up after 600 steps; the ASSERT below then stops the test before it reads link data
    // that would not be valid.
    for (int i = 0; i < 600 && !agent->IsOnOffMeshLink(); ++i) {
        Step();
    }
    ASSERT_TRUE(agent->IsOnOffMeshLink());
    const engine::OffMeshLinkData link = agent->CurrentOffMeshLinkData();
    EXPECT_TRUE(link.Valid);
    EXPECT_NEAR(link.StartPos.z, 9.0f, 0.3f);
    EXPECT_NEAR(link.EndPos.z, 15.0f, 0.3f);

    // Nobody carries it: it waits on the link where it stepped on.
    const Vector3 waiting = agent->GetTransform().Position();
    Step(120);
    EXPECT_TRUE(agent->IsOnOffMeshLink());
    EXPECT_EQ(agent->GetTransform().Position(), waiting);

    agent->CompleteOffMeshLink();
    EXPECT_FALSE(agent->IsOnOffMeshLink());
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(agent->GetTransform().Position().z, 15.0f, 0.3f) << "completion puts it at the link's end";
    // The destination is not set again: the agent has to keep it across the link.
    for (int i = 0; i < 600 && agent->RemainingDistance() > 0.3f; ++i) {
        Step();
    }
    EXPECT_LT(agent->RemainingDistance(), 0.3f) << "and it walks on to its destination";
}

TEST_F(NavMeshAgentTest, StopHaltsAtOnceAndKeepsTheDestinationAndAPauseFreezesIt) {
    // Centre 10 and length 30 cover z = -5 to 25, so start and destination are both on the floor.
    Floor({0, -0.5f, 10}, {6, 1, 30});
    Build();
    engine::NavMeshAgent* agent = Agent({0, 0, 0});
    agent->SetDestination({0, 0, 20});
    Step(60);
    // The agent must be moving first, or standing still after the stop would prove nothing.
    ASSERT_GT(agent->Velocity().Magnitude(), 1.0f);

    agent->SetIsStopped(true);
    const Vector3 stoppedAt = agent->GetTransform().Position();
    Step(30);
    EXPECT_EQ(agent->GetTransform().Position(), stoppedAt) << "no coasting";
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());

    // No new SetDestination follows, so the walking on shows that the stop kept the old one.
    agent->SetIsStopped(false);
    Step(30);
    EXPECT_GT(agent->GetTransform().Position().z, stoppedAt.z + 0.5f);

    // Frames still run at scale 0, but no game time passes in them.
    engine::Time::SetTimeScale(0.0f);
    const Vector3 pausedAt = agent->GetTransform().Position();
    Step(60);
    EXPECT_EQ(agent->GetTransform().Position(), pausedAt) << "agents walk on game time";
    // The scale is global, so it goes back to 1 before the check that the agent walks on.
    engine::Time::SetTimeScale(1.0f);
    Step(10);
    EXPECT_GT(agent->GetTransform().Position().z, pausedAt.z);
}

TEST_F(NavMeshAgentTest, PathsFollowLinksAndSeparateIslandsAreUnreachable) {
    TwoFloorsAndALink();
    std::vector<Vector3> corners;
    EXPECT_TRUE(engine::NavMesh::CalculatePath({0, 0, 2}, {0, 0, 22}, corners));
    // Start and end alone would be two corners; the link adds at least one more.
    EXPECT_GE(corners.size(), 3u) << "the straight path breaks at the link";
    EXPECT_FALSE(engine::NavMesh::CalculatePath({0, 0, 22}, {0, 0, 2}, corners)) << "the link is one-way";
}

TEST_F(NavMeshAgentTest, BadContentIsReportedOnceNamingTheLevelAndTheObject) {
    Floor({0, -0.5f, 5}, {6, 1, 10});
    // The floor ends at z = 10, so the start at 8 is on the mesh and the end at 40 is not.
    Link("LinkIntoTheVoid", {0, 0, 8}, {0, 0, 40});
    Build();
    ASSERT_TRUE(engine::NavMesh::IsBuilt());
    EXPECT_TRUE(Log.ContainsError("NavMeshLink on 'LinkIntoTheVoid'"));
    EXPECT_TRUE(Log.ContainsError("its end (0.00, 0.00, 40.00) is off the navigation mesh"));
    EXPECT_FALSE(Log.ContainsError("its start")) << "only the end that is off the mesh";

    // About 45 m from the nearest floor, so there is no mesh to put the agent on.
    engine::NavMeshAgent* lost = Agent({50, 0, 50});
    lost->SetDestination({0, 0, 5});
    Step(30);
    EXPECT_FALSE(lost->IsOnNavMesh());
    EXPECT_EQ(lost->GetTransform().Position(), Vector3(50, 0, 50)) << "it stays put";
    std::size_t reports = 0;
    for (const engine::LogLine& line : Log.Lines()) {
        // Adds 1 for each matching line. With 30 frames stepped, a report per frame would give 30.
        reports += line.Text.find("NavMeshAgent on 'Runner': no navigation mesh near") != std::string::npos;
    }
    EXPECT_EQ(reports, 1u) << "said once, not every frame";
}

// The surface is added to an empty scene: the build must leave no mesh and say so in the log.
TEST_F(NavMeshAgentTest, ASceneWithoutGroundHasNoMesh) {
    Build();
    EXPECT_FALSE(engine::NavMesh::IsBuilt());
    EXPECT_TRUE(Log.ContainsError("no walkable geometry; the level has no navigation mesh"));
}

}  // namespace
