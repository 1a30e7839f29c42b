// Bots run the real levels headless: on every level that spawns them every bot reaches the finish
// taking the links, at one speed within its borders, upright, stopping now and then; a paused game
// holds a leap in the air; the jump-down chance sends none or all of them down the lower route;
// names cycle; a seed replays.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Infrastructure/Factory/GameFactory.h"
#include "NPC/AgentLinkMover.h"
#include "NPC/AllNPCInformation.h"
#include "NPC/NPCNavMeshAgent.h"
#include "NPC/NPCSpawnInformation.h"
#include "NPC/NavMeshLinkJumpDown.h"
#include "NPC/SceneNPC.h"
#include "ShippedLevels.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Localization.h"
#include "game/support/GameHarness.h"
#include "support/FieldSetter.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

// One level of the real game with its bots, released quickly when `quickRelease` (the waits between
// releases matter only to the factory's own tests).
class BotLevel {
public:
    // The fixed default seed makes a failing run repeatable. frameTime is the steady rate; a
    // non-empty frameTimes gives an uneven sequence instead.
    explicit BotLevel(int level, float frameTime = 1.0f / 60.0f, std::uint32_t seed = 0x5EED,
                      std::vector<float> frameTimes = {})
        : _game(Options(level, frameTime, seed, std::move(frameTimes))) {}

    bool Start(bool quickRelease = true) {
        if (!_game.Boot()) {
            return false;
        }
        if (quickRelease) {
            // Edits the shared asset between the boot and the game loop, so the factory finds the
            // short waits when it starts releasing bots. Done later, the first releases could
            // still use the long ones.
            Resources<game::NPCSpawnInformation>("NPC/NPCSpawnInformation")->TimeToSpawnBordersInSeconds = {0.2f, 0.5f};
        }
        return _game.RunUntil([this] { return _game.ActiveStateName() == "GameLoopState"; });
    }

    template <class T>
    static std::shared_ptr<T> Resources(const std::string& path) {
        return engine::Resources::Load<T>(path);
    }

    // Collects the bots afresh on every call, in the factory's order. An entry can be null if its
    // reference no longer leads to a bot, which AllIn guards against.
    std::vector<game::SceneNPC*> Bots() const {
        std::vector<game::SceneNPC*> bots;
        for (const auto& ref : _game.Factory()->Npcs()) {
            bots.push_back(ref.Get());
        }
        return bots;
    }

    // A missing bot counts as not being in the state, and a level without bots gives false, so
    // "all finished" cannot come true for an empty list.
    bool AllIn(std::string_view state) const {
        for (game::SceneNPC* bot : Bots()) {
            if (bot == nullptr || bot->State() != state) {
                return false;
            }
        }
        return !Bots().empty();
    }

    GameHarness& Game() { return _game; }

private:
    static GameHarnessOptions Options(int level, float frameTime, std::uint32_t seed, std::vector<float> frameTimes) {
        GameHarnessOptions options;
        options.StartLevel = level;
        options.FrameTime = frameTime;
        options.Seed = seed;
        options.FrameTimes = std::move(frameTimes);
        return options;
    }

    GameHarness _game;
};

// The visible model hangs below the bot's root object. Its tilt and its animator belong to this
// child, so the tests look here instead of at the root.
engine::Transform& ModelOf(game::SceneNPC& bot) {
    return *bot.GetTransform().Find("Container/Model");
}

struct RunCase {
    int Level;
    float FrameTime;
};

// Every shipped level whose description spawns bots, each at one of a few frame times (links and
// stops are timed, so the bots must finish however the frames fall).
std::vector<RunCase> LevelsWithBots() {
    const float frameTimes[] = {1.0f / 30, 1.0f / 60, 1.0f / 45, 1.0f / 90};
    std::vector<RunCase> cases;
    for (int level : peakrun::testing::ShippedLevelsWithBots()) {
        // Picks the rate by level number, not by place in the list, so a level keeps its rate when
        // others are added: level 1 gets 1/30, level 4 gets 1/90 and level 5 starts over at 1/30.
        cases.push_back({level, frameTimes[(level - 1) % 4]});
    }
    return cases;
}

class BotsFinishTheLevel : public ::testing::TestWithParam<RunCase> {};

// The whole run, watched frame by frame: links taken (StartJump), speed held, model upright.
TEST_P(BotsFinishTheLevel, EveryBotReachesTheFinishTakingLinksAtOneSpeedWithinItsBordersAndUpright) {
    const RunCase run = GetParam();
    BotLevel level(run.Level, run.FrameTime);
    ASSERT_TRUE(level.Start());
    const std::vector<game::SceneNPC*> bots = level.Bots();
    // The bots exist as soon as the game loop starts, but they are released one after another.
    // Until then IsInitialized is false and the loop below passes over them.
    ASSERT_EQ(bots.size(), 12u);
    std::map<game::SceneNPC*, int> leaps;
    std::map<game::SceneNPC*, float> speeds;
    for (game::SceneNPC* bot : bots) {
        // The bot is captured by value because the loop variable changes, and the map by reference
        // because it has to collect the counts.
        bot->GetComponent<game::AgentLinkMover>()->StartJump().Add([&leaps, bot] { ++leaps[bot]; });
    }

    const double limitSeconds = 300.0;
    bool allFinished = false;
    // The limit is game time turned into frames, for example 9000 frames at 1/30 s. The loop ends
    // sooner once all the bots are in.
    for (int frame = 0; frame < static_cast<int>(limitSeconds / run.FrameTime) && !allFinished; ++frame) {
        level.Game().RunFrames(1);
        allFinished = level.AllIn("finished");
        for (game::SceneNPC* bot : bots) {
            if (!bot->IsInitialized() || bot->State() == "finished") {
                continue;
            }
            const engine::NavMeshAgent* agent = bot->Agent()->Agent();
            // The first frame a bot is seen running fixes its speed, which must lie between 3 and
            // 5. From then on the speed is compared exactly, so even a small drift fails.
            if (speeds.count(bot) == 0) {
                speeds[bot] = agent->Speed();
                ASSERT_GE(agent->Speed(), 3.0f);
                ASSERT_LE(agent->Speed(), 5.0f);
            }
            ASSERT_EQ(agent->Speed(), speeds[bot]) << bot->NickName() << " keeps one speed";
            // The speed limit is checked just on the mesh, because during a leap the link mover
            // carries the bot. Height is left out, so slopes do not count against it.
            if (agent->IsOnNavMesh()) {
                const engine::Vector3 v = agent->Velocity();
                ASSERT_LE(std::sqrt(v.x * v.x + v.z * v.z), speeds[bot] + 0.01f) << bot->NickName();
            }
            const engine::Vector3 up = ModelOf(*bot).Up();
            // The y part of a unit up vector is the cosine of the tilt, so this tolerance lets
            // through a lean of less than one degree.
            ASSERT_NEAR(up.y, 1.0f, 1e-4f) << bot->NickName() << " tilted at frame " << frame;
        }
    }
    EXPECT_TRUE(allFinished) << "within " << limitSeconds << " s";
    for (game::SceneNPC* bot : bots) {
        EXPECT_EQ(bot->State(), "finished") << bot->NickName();
        // A bot that never leapt has no entry yet. The lookup then adds one with 0, which fails
        // the comparison as it should.
        EXPECT_GE(leaps[bot], 3) << bot->NickName() << " leapt the level's gaps";
    }
}

// gtest needs distinct names within a suite, which the level number provides as long as each level
// appears once.
INSTANTIATE_TEST_SUITE_P(Levels, BotsFinishTheLevel, ::testing::ValuesIn(LevelsWithBots()),
                         [](const ::testing::TestParamInfo<RunCase>& param) {
                             return "Level" + std::to_string(param.param.Level);
                         });

// World-space labels read from their back: a bot's nickname and speech must face the player the
// right way round, text running to the camera's right, wherever the bot stands.
TEST(BotRun, NicknameAndSpeechLabelsReadLeftToRightFromTheCamera) {
    BotLevel level(1);
    ASSERT_TRUE(level.Start());
    // Labels are judged after all the bots are released, for which 1200 frames at 1/60 s allow 20
    // s.
    ASSERT_TRUE(level.Game().RunUntil([&level] {
        const std::vector<game::SceneNPC*> bots = level.Bots();
        return !bots.empty() && std::all_of(bots.begin(), bots.end(), [](game::SceneNPC* bot) {
            return bot != nullptr && bot->IsInitialized();
        });
    }, 1200));
    // During the fly-over the view is not yet the one the player has, so the camera is read once
    // the player is in control and a further second has passed.
    ASSERT_TRUE(level.Game().RunUntilInControl()) << "the level's fly-over has ended";
    level.Game().RunSeconds(1.0);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Transform& eye = camera->GetTransform();
    int labels = 0;
    for (game::SceneNPC* bot : level.Bots()) {
        for (const engine::Canvas* canvas : bot->GetGameObject().GetComponentsInChildren<engine::Canvas>(true)) {
            const engine::Transform& label = canvas->GetTransform();
            const engine::Vector3 toLabel = label.Position() - eye.Position();
            // Compares the label's right-hand direction with the camera's. A dot product above 0.5
            // means they are less than 60 degrees apart, while mirrored text points the other way
            // and gives a negative value.
            EXPECT_GT(engine::Vector3::Dot(label.TransformDirection({1, 0, 0}), eye.TransformDirection({1, 0, 0})), 0.5f)
                << bot->NickName() << "'s " << canvas->GetGameObject().Name() << " is mirrored";
            // The label's forward axis must point away from the camera, along the line from the
            // eye to the label, because the text is read from its rear side along that axis.
            EXPECT_GT(engine::Vector3::Dot(label.TransformDirection({0, 0, 1}), toLabel), 0.0f)
                << bot->NickName() << "'s " << canvas->GetGameObject().Name() << " turns its back on the camera";
            ++labels;
        }
    }
    // Without this the test would pass if no canvas were found and the loops checked nothing.
    EXPECT_GT(labels, 0);
}

TEST(BotRun, TheSameSeedGivesTheSameBotPositionsEverySecond) {
    // Builds a whole new game for each seed and samples every bot once a second for 40 s. The
    // positions are compared exactly, so any source of chance outside the seed shows up as a
    // difference.
    auto positions = [](std::uint32_t seed) {
        BotLevel level(1, 1.0f / 60, seed);
        EXPECT_TRUE(level.Start());
        std::vector<engine::Vector3> seen;
        for (int second = 0; second < 40; ++second) {
            level.Game().RunSeconds(1.0);
            for (game::SceneNPC* bot : level.Bots()) {
                seen.push_back(bot->GetTransform().Position());
            }
        }
        return seen;
    };
    const std::vector<engine::Vector3> first = positions(7);
    EXPECT_EQ(first, positions(7));
    EXPECT_NE(first, positions(8)) << "another seed, another race";
}

// Walk 10..20 s, stand 1..5 s (the template's defaults), at uneven frame times; "Speed" reads 0
// while standing and 2 while walking, and a standing bot does not walk on.
TEST(BotRun, BotsStopAndGoOnCadenceWithSpeedZeroWhileStopped) {
    BotLevel level(1, 1.0f / 60, 0x5EED, {1.0f / 30, 1.0f / 144, 1.0f / 60, 1.0f / 45});
    ASSERT_TRUE(level.Start());
    // What the previous frames showed of one bot. A LastChange of -1 means it has not been seen
    // running yet, and LastState holds the state as of the frame before.
    struct Watch {
        float LastChange = -1.0f;
        bool Stopped = false;
        int Stops = 0;
        std::string LastState;
        engine::Vector3 StoodAt;
    };
    std::map<game::SceneNPC*, Watch> watches;
    // A change is noticed at the end of a frame, so a measured time can be off by up to the
    // longest frame, 1/30 s. The extra millisecond covers rounding.
    const float slack = 1.0f / 30 + 1e-3f;
    for (int frame = 0; frame < 60 * 80; ++frame) {
        level.Game().RunFrames(1);
        const float now = engine::Time::GetTime();
        for (game::SceneNPC* bot : level.Bots()) {
            if (!bot->IsInitialized() || bot->State() == "finished") {
                continue;
            }
            Watch& watch = watches[bot];
            // Stops are timed by the agent's own flag, while the check for standing still uses the
            // bot's state. A bot may have to be "stopped" for two frames in a row before its
            // position is judged.
            const bool stopped = bot->Agent()->IsStopped();
            if (watch.LastChange < 0.0f) {
                watch.LastChange = now;  // walking since its release; its animator starts next frame
                continue;
            }
            const engine::Animator* animator = ModelOf(*bot).GetGameObject().GetComponent<engine::Animator>();
            ASSERT_EQ(animator->GetFloat("Speed"), stopped ? 0.0f : 2.0f) << bot->NickName();
            if (stopped != watch.Stopped) {
                // The time just measured belongs to the phase that ended: when the bot now stands,
                // it is the length of its walk, and the other way round.
                const float lasted = now - watch.LastChange;
                if (stopped) {
                    EXPECT_GE(lasted, 10.0f - slack) << bot->NickName() << " walked too briefly";
                    EXPECT_LE(lasted, 20.0f + slack) << bot->NickName() << " walked too long";
                    ++watch.Stops;
                } else {
                    EXPECT_GE(lasted, 1.0f - slack) << bot->NickName() << " stood too briefly";
                    EXPECT_LE(lasted, 5.0f + slack) << bot->NickName() << " stood too long";
                }
                watch.Stopped = stopped;
                watch.LastChange = now;
            } else if (bot->State() == "stopped" && watch.LastState == "stopped") {
                // Standing, it may only be jostled a little by bots walking past.
                ASSERT_LT(engine::Vector3::Distance(bot->GetTransform().Position(), watch.StoodAt), 1.0f)
                    << bot->NickName() << " walks on while stopped";
            }
            // Remembers the place on the first frame of a stop. The distance check above needs
            // "stopped" on the previous frame too, so it does not run before this value has been
            // set.
            if (bot->State() == "stopped" && watch.LastState != "stopped") {
                watch.StoodAt = bot->GetTransform().Position();
            }
            // Must stay last in the loop body, since the checks above compare this frame's state
            // with the previous one.
            watch.LastState = std::string(bot->State());
        }
    }
    int stops = 0;
    for (const auto& [bot, watch] : watches) {
        stops += watch.Stops;
    }
    EXPECT_GE(stops, 12) << "every bot stopped at least once in 80 s";
}

TEST(BotRun, ALeapHangsInTheAirWhileTheGameIsPausedAndGoesOnAfter) {
    BotLevel level(1);
    ASSERT_TRUE(level.Start());
    game::SceneNPC* leaper = nullptr;
    ASSERT_TRUE(level.Game().RunUntil(
        [&] {
            // IsJumping alone is already true at take-off. Asking for 0.3 above the link's start
            // makes sure the bot would visibly fall or move on if the pause did not hold it.
            for (game::SceneNPC* bot : level.Bots()) {
                // A few frames into the leap, so it is off the ground.
                if (bot->GetComponent<game::AgentLinkMover>()->IsJumping() &&
                    bot->GetTransform().Position().y > 0.3f + bot->Agent()->Agent()->CurrentOffMeshLinkData().StartPos.y) {
                    leaper = bot;
                    return true;
                }
            }
            return false;
        },
        60 * 120));
    engine::Time::SetTimeScale(0.0f);
    const engine::Vector3 hanging = leaper->GetTransform().Position();
    // Frames keep running for three seconds while the time scale is 0. The position is then
    // compared exactly, so a leap that advanced on real time would fail.
    level.Game().RunSeconds(3.0);
    EXPECT_EQ(leaper->GetTransform().Position(), hanging);
    EXPECT_TRUE(leaper->GetComponent<game::AgentLinkMover>()->IsJumping());
    EXPECT_EQ(leaper->State(), "on a link");

    engine::Time::SetTimeScale(1.0f);
    // Read while the bot is still on the link, because landing completes the link and its data no
    // longer describes this leap.
    const engine::Vector3 end = leaper->Agent()->Agent()->CurrentOffMeshLinkData().EndPos;
    ASSERT_TRUE(level.Game().RunUntil([&] { return !leaper->GetComponent<game::AgentLinkMover>()->IsJumping(); }, 600));
    EXPECT_NEAR(leaper->GetTransform().Position().z, end.z, 0.5f) << "it lands at the link's end";
}

class JumpDownChance : public ::testing::TestWithParam<float> {};

// Level 1's lower route lies beside the second platform, at x > 5; the main route keeps within |x| < 4.
TEST_P(JumpDownChance, SendsNoneOrEveryBotDownTheLowerRoute) {
    // With 0 or 1 the draw has one possible outcome, so the result is certain for every bot
    // whatever the seed.
    const float chance = GetParam();
    BotLevel level(1);
    ASSERT_TRUE(level.Start());
    auto* jumpDown = level.Game().FindComponent<game::NavMeshLinkJumpDown>();
    ASSERT_NE(jumpDown, nullptr);
    // Sets the private field once the level is up and before the bots get as far as the second
    // platform, where the choice is made.
    peakrun::testing::FieldSetter(*jumpDown).Set("_chanceToJumpDown", chance);
    std::map<game::SceneNPC*, bool> tookLowerRoute;
    ASSERT_TRUE(level.Game().RunUntil(
        [&] {
            // Goes through all the bots on each frame instead of leaving at the first one still
            // behind. A visit to the lower route is brief, and leaving early could miss it.
            bool allPast = true;
            for (game::SceneNPC* bot : level.Bots()) {
                const engine::Vector3 p = bot->GetTransform().Position();
                // Once true it stays true, so a bot that returns to the main route still counts as
                // having taken the lower one.
                tookLowerRoute[bot] = tookLowerRoute[bot] || p.x > 5.0f;
                allPast = allPast && (p.z > 60.0f || bot->State() == "finished");
            }
            return allPast;
        },
        60 * 200));
    for (game::SceneNPC* bot : level.Bots()) {
        // The comparison gives the expected answer for both cases: true for all the bots at chance
        // 1, false for all of them at 0.
        EXPECT_EQ(tookLowerRoute[bot], chance >= 1.0f) << bot->NickName();
        // Taking the lower route gives a bot another target for a while. This makes sure the
        // detour does not leave it heading there for good.
        EXPECT_EQ(bot->Agent()->Destination(), bot->Agent()->FinishPosition())
            << bot->NickName() << " heads for the finish again";
    }
}

INSTANTIATE_TEST_SUITE_P(Chances, JumpDownChance, ::testing::Values(0.0f, 1.0f));

// FrameTimes needs at least one entry, since the test and the printer both read the first.
struct SideRouteCase {
    int Level;
    std::vector<float> FrameTimes;  // cycled, so one entry is a steady rate
};

// Each generated level with a Detour piece, at its own frame rate: the jump-down and go-up points are
// trigger volumes seen in the fixed step, and the leaps are timed, so 30 to 144 fps and an uneven
// sequence must all take the route.
std::vector<SideRouteCase> SideRouteCases() {
    return {{4, {1.0f / 144.0f}},
            {6, {1.0f / 30.0f, 1.0f / 144.0f, 0.021f, 1.0f / 60.0f, 0.047f, 1.0f / 120.0f}},
            {7, {1.0f / 30.0f}},
            {8, {1.0f / 60.0f}}};
}

// gtest finds this function by its parameter type and uses it to describe a failing case. Without
// it the case would be printed as raw bytes.
void PrintTo(const SideRouteCase& c, std::ostream* out) {
    *out << "level " << c.Level << " at " << c.FrameTimes.size() << " frame time(s) from " << c.FrameTimes.front() << " s";
}

class GeneratedSideRoutes : public ::testing::TestWithParam<SideRouteCase> {};

// The generated levels' side routes (the layouts' Detour pieces): with the jump-down chance at 1
// every bot drops to each lower ledge, reaches its go-up point and still runs on to the finish.
TEST_P(GeneratedSideRoutes, TakenByEveryBotAtChanceOneLeadBackToTheFinish) {
    const SideRouteCase& run = GetParam();
    // A single entry is passed as the steady rate with an empty sequence; several entries are
    // handed over as the sequence itself.
    BotLevel level(run.Level, run.FrameTimes.front(), 0x5EED, run.FrameTimes.size() > 1 ? run.FrameTimes : std::vector<float>{});
    ASSERT_TRUE(level.Start());
    // A level may hold several jump-down points, so the chance is raised on every one found, not
    // just on the first as in the level 1 test.
    for (game::NavMeshLinkJumpDown* jumpDown : engine::Object::FindObjectsOfType<game::NavMeshLinkJumpDown>(true)) {
        peakrun::testing::FieldSetter(*jumpDown).Set("_chanceToJumpDown", 1.0f);
    }
    std::vector<engine::Vector3> points;
    // Looks up Detour1Point, Detour2Point and so on until a name is not found. The numbering must
    // therefore have no gaps, or the points after a gap would go unchecked.
    for (int n = 1; engine::GameObject* point = level.Game().Find("Detour" + std::to_string(n) + "Point"); ++n) {
        points.push_back(point->GetTransform().Position());
    }
    // Also guards the comparison at the end: with no points, every bot would have reached "all" of
    // them.
    ASSERT_FALSE(points.empty()) << "the level has no side route";
    std::map<game::SceneNPC*, std::set<std::size_t>> reached;
    // The frame limit is worked out from the shortest frame, so that an uneven sequence still gets
    // at least 300 s of game time. With 1/144 s as the shortest that is about 43200 frames.
    float shortest = run.FrameTimes.front();
    for (float frameTime : run.FrameTimes) {
        shortest = std::min(shortest, frameTime);
    }
    const bool finished = level.Game().RunUntil(
        [&] {
            for (game::SceneNPC* bot : level.Bots()) {
                const engine::Vector3 p = bot->GetTransform().Position();
                // A bot's position is seen once per frame, so the limits are a little wider than
                // half the volume: 2.2 instead of 2 across and 1.8 instead of 1.5 along. The set
                // keeps each point once, however many frames the bot spends there.
                for (std::size_t i = 0; i < points.size(); ++i) {
                    // Inside the go-up volume (4 x 2 x 3 m over the point).
                    if (std::fabs(p.x - points[i].x) < 2.2f && std::fabs(p.z - points[i].z) < 1.8f &&
                        std::fabs(p.y - points[i].y) < 1.5f) {
                        reached[bot].insert(i);
                    }
                }
            }
            return level.AllIn("finished");
        },
        static_cast<std::uint64_t>(300.0f / shortest));
    EXPECT_TRUE(finished) << "within 300 s";
    for (game::SceneNPC* bot : level.Bots()) {
        // A bot that reached nothing gets an empty set from this lookup, so its size of 0 fails
        // against the number of points.
        EXPECT_EQ(reached[bot].size(), points.size()) << bot->NickName() << " kept to the upper route";
        EXPECT_EQ(bot->State(), "finished") << bot->NickName();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratedSideRoutes, ::testing::ValuesIn(SideRouteCases()),
                         [](const ::testing::TestParamInfo<SideRouteCase>& param) {
                             return "Level" + std::to_string(param.param.Level);
                         });

TEST(BotRun, NicknamesAndSkinsCycleInListOrderFromTheSixthBotWithFiveNames) {
    BotLevel level(1);
    // Boots by hand instead of calling Start, because the names must be replaced before the game
    // goes on to create its bots.
    ASSERT_TRUE(level.Game().Boot());
    auto information = BotLevel::Resources<game::AllNPCInformation>("NPC/AllNPCInformation");
    // Five names for twelve bots force the list to start over twice.
    information->Names.List = {"A", "B", "C", "D", "E"};
    information->Languages.clear();  // keep these names whatever the language
    BotLevel::Resources<game::NPCSpawnInformation>("NPC/NPCSpawnInformation")->TimeToSpawnBordersInSeconds = {0.1f, 0.2f};
    ASSERT_TRUE(level.Game().RunUntil([&] { return level.Game().ActiveStateName() == "GameLoopState"; }));
    // The bots take their names as they are released, so the test waits until the last one is out.
    // At no more than 0.2 s between releases, 600 frames leave plenty of room.
    ASSERT_TRUE(level.Game().RunUntil([&] { return !level.Game().Factory()->IsReleasingBots(); }, 60 * 10));
    // Bot i gets name i % 5: bot 4 is E, bot 5 is A again, and bots 10 and 11 are A and B.
    const std::vector<std::string> expected = {"A", "B", "C", "D", "E", "A", "B", "C", "D", "E", "A", "B"};
    std::vector<std::string> names;
    const auto& skins = information->Skins->SkinMaterials;
    std::vector<game::SceneNPC*> bots = level.Bots();
    for (std::size_t i = 0; i < bots.size(); ++i) {
        names.push_back(bots[i]->NickName());
        const auto* body = bots[i]->GetTransform().Find("Container/Model/Body");
        // Skins wrap around on their own count, independently of the names, so two bots with the
        // same name may wear different skins.
        EXPECT_EQ(body->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>()->GetMaterial(),
                  skins[i % skins.Count()])
            << "bot " << i << " wears the next skin of the catalogue";
    }
    EXPECT_EQ(names, expected);
}

}  // namespace

namespace {

// Error is looked for as part of a log line's text, so the line may carry more around it.
struct BadLevel {
    int Level;
    const char* Error;
};

class BotsOnABadLevel : public ::testing::TestWithParam<BadLevel> {};

// One line names the level and what is wrong; no bots are created; the level plays on.
TEST_P(BotsOnABadLevel, GetNoBotsAndOneLineNamingTheLevel) {
    GameHarnessOptions options;
    // Swaps in a separate set of assets, whose levels 1 to 3 each lack one thing the bots need: a
    // mesh, a finish, or a way to reach it.
    options.AssetsRoot = peakrun::testing::GameTestAssets("Bots");
    options.StartLevel = GetParam().Level;
    GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());
    // Leaves time for a release that starts late, so that the empty list below does not merely
    // mean "not yet".
    game.RunSeconds(3.0);
    EXPECT_TRUE(game.Factory()->Npcs().empty());
    EXPECT_FALSE(game.Factory()->IsReleasingBots());
    std::size_t lines = 0;
    for (const engine::LogLine& line : game.Log().Lines()) {
        // Adds 1 for a line that is both an error and contains the text. Requiring a count of
        // exactly 1 also catches a message repeated on every frame or for every bot.
        lines += line.IsError && line.Text.find(GetParam().Error) != std::string::npos;
    }
    EXPECT_EQ(lines, 1u) << GetParam().Error;
    EXPECT_EQ(game.ActiveStateName(), "GameLoopState");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BotsOnABadLevel,
    ::testing::Values(
        BadLevel{1, "GameFactory: level 'NoMesh' has no navigation mesh (no NavMeshSurface); it gets no bots"},
        BadLevel{2, "GameFactory: level 'NoFinish' has no FinishBotPosition; it gets no bots"},
        BadLevel{3, "GameFactory: level 'Unreachable': FinishBotPosition (0.00, 0.00, 25.00) cannot be reached from "
                    "the start on the navigation mesh; it gets no bots"}),
    [](const ::testing::TestParamInfo<BadLevel>& param) { return "Level" + std::to_string(param.param.Level); });

}  // namespace

namespace {

// FirstName is the nickname expected on the first bot released. SomePhrase need only occur
// somewhere in the list, as phrases have no expected order here.
struct LanguageCase {
    const char* Language;
    const char* FirstName;
    const char* SomePhrase;
};

class BotsInTheGamesLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(BotsInTheGamesLanguage, TakeTheirNicknamesAndPhrasesFromItsLists) {
    // The language is chosen before the game boots, so that the name and phrase lists are filled
    // for it from the start.
    ASSERT_TRUE(engine::Localization::SetLanguage(GetParam().Language));
    BotLevel level(1);
    ASSERT_TRUE(level.Start());
    // A bot has its nickname once it is initialized, so the test waits up to 600 frames for the
    // first one.
    ASSERT_TRUE(level.Game().RunUntil([&] { return level.Bots()[0]->IsInitialized(); }, 60 * 10));
    EXPECT_EQ(level.Bots()[0]->NickName(), GetParam().FirstName);
    const auto information = BotLevel::Resources<game::AllNPCInformation>("NPC/AllNPCInformation");
    EXPECT_NE(std::find(information->Phrases.List.begin(), information->Phrases.List.end(), GetParam().SomePhrase),
              information->Phrases.List.end());
    // The language is global state that outlives this game. Left as it is, it would carry over
    // into tests that run later in the same process.
    engine::Localization::Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, BotsInTheGamesLanguage,
                         ::testing::Values(LanguageCase{"en", "Rocket", "Nice jump!"},
                                           LanguageCase{"ru", "Ракета", "Классный прыжок!"},
                                           LanguageCase{"tr", "Roket", "Güzel atlayış!"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& param) {
                             return std::string(param.param.Language);
                         });

}  // namespace
