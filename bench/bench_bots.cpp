// Bots on level 1's navigation mesh, measured side by side in one run:
//   BM_BotsFrame/N            a whole 60 Hz frame of level 1's scene with N bots running it (their
//                             navigation, leaps over links, turning and animation, and their trigger
//                             capsules); /0 is the same scene without bots, so a bot's cost is
//                             frame(N) - frame(0). Targets: 12 bots under 0.3 ms, 200 under 5 ms.
//   BM_AgentLayerVsBareCrowd/N our agent layer's update (NavigationSystem::AfterUpdate) for N agents
//                             against a bare dtCrowd::update of a second crowd with the same agents on
//                             the same mesh, alternating frame by frame. Target: layer / bare <= 1.2.
//   BM_BuildLevelMesh/L       Recast + Detour build of level L's mesh from its scene. Target: 50 ms.
// Counters are the medians (and 99th percentiles) of frames timed alone with steady_clock.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "NPC/NPCInformation.h"
#include "NPC/SceneNPC.h"
#include "NavWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
const engine::Vector3 Finish{0, 1, 238};

// Level `level`'s scene alone (no game flow: no hero, HUD or factory), its mesh built as it loads.
bool BootLevelScene(int level) {
    engine::RuntimeOptions options;
    options.AssetsRoot = bench::AssetsRoot();
    options.BuildScenes = {"Scenes/Level" + std::to_string(level) + ".json"};
    return engine::Runtime::Boot(options);
}

// A point on the first platform of level 1 (x -3..3, z -3..23), drawn from the game's stream.
engine::Vector3 StartPoint() {
    return {engine::Random::Range(-3.0f, 3.0f), 0.0f, engine::Random::Range(-3.0f, 23.0f)};
}

void ReportFrames(benchmark::State& state, const std::vector<double>& frames) {
    state.counters["median_us"] = bench::Percentile(frames, 0.5);
    state.counters["p99_us"] = bench::Percentile(frames, 0.99);
}

void BM_BotsFrame(benchmark::State& state) {
    engine::LogCapture quiet(false);
    const int count = static_cast<int>(state.range(0));
    if (!BootLevelScene(1)) {
        state.SkipWithError("level 1 did not load");
        return;
    }
    engine::Random::InitState(11);
    auto npc = engine::Resources::Load<engine::ObjectTemplate>("NPC");
    for (int i = 0; i < count; ++i) {
        engine::GameObject* bot = engine::Object::Instantiate(*npc, StartPoint(), engine::Quaternion::Identity());
        bot->GetComponent<game::SceneNPC>()->Initialize(game::NPCInformation("Bot" + std::to_string(i), nullptr),
                                                        Finish);
    }
    for (int i = 0; i < 30; ++i) {
        engine::Runtime::Step(FrameTime);
    }
    std::vector<double> frames;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        engine::Runtime::Step(FrameTime);
        frames.push_back(bench::Microseconds(std::chrono::steady_clock::now() - started));
    }
    ReportFrames(state, frames);
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_BotsFrame)->Arg(0)->Arg(12)->Arg(200)->Iterations(1200)->Unit(benchmark::kMicrosecond);

void BM_AgentLayerVsBareCrowd(benchmark::State& state) {
    engine::LogCapture quiet(false);
    const int count = static_cast<int>(state.range(0));
    if (!BootLevelScene(1)) {
        state.SkipWithError("level 1 did not load");
        return;
    }
    engine::NavWorld* world = engine::NavWorld::Existing();
    engine::Random::InitState(11);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Agent");
        object->GetTransform().SetPosition(StartPoint());
        auto* agent = object->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(engine::Random::Range(3.0f, 5.0f));
        agents.push_back(agent);
    }
    engine::NavigationSystem layer;
    layer.AfterUpdate(FrameTime);  // the agents join the crowd
    for (engine::NavMeshAgent* agent : agents) {
        agent->SetDestination(Finish);
    }

    // The same agents, on the same mesh, in a crowd of their own with nothing around it.
    dtCrowd* bare = dtAllocCrowd();
    bare->init(engine::NavWorld::kMaxAgents, engine::NavWorld::kMaxAgentRadius, world->Mesh());
    dtPolyRef finishRef = 0;
    engine::Vector3 finishOnMesh;
    world->FindNearest(Finish, {2, 4, 2}, finishRef, finishOnMesh);
    const float target[3] = {finishOnMesh.x, finishOnMesh.y, finishOnMesh.z};
    for (int i = 0; i < world->Crowd()->getAgentCount(); ++i) {
        const dtCrowdAgent* ours = world->Crowd()->getAgent(i);
        if (ours->active) {
            const int index = bare->addAgent(ours->npos, &ours->params);
            bare->requestMoveTarget(index, finishRef, target);
        }
    }

    std::vector<double> layerFrames;
    std::vector<double> bareFrames;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        layer.AfterUpdate(FrameTime);
        const auto between = std::chrono::steady_clock::now();
        bare->update(FrameTime, nullptr);
        const auto ended = std::chrono::steady_clock::now();
        layerFrames.push_back(bench::Microseconds(between - started));
        bareFrames.push_back(bench::Microseconds(ended - between));
    }
    state.counters["layer_median_us"] = bench::Percentile(layerFrames, 0.5);
    state.counters["bare_median_us"] = bench::Percentile(bareFrames, 0.5);
    state.counters["layer_p99_us"] = bench::Percentile(layerFrames, 0.99);
    state.counters["bare_p99_us"] = bench::Percentile(bareFrames, 0.99);
    state.counters["ratio"] = bench::Percentile(layerFrames, 0.5) / bench::Percentile(bareFrames, 0.5);
    dtFreeCrowd(bare);
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_AgentLayerVsBareCrowd)->Arg(12)->Arg(200)->Iterations(1200)->Unit(benchmark::kMicrosecond);

void BM_BuildLevelMesh(benchmark::State& state) {
    engine::LogCapture quiet(false);
    if (!BootLevelScene(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the level did not load");
        return;
    }
    auto* surface = engine::Object::FindObjectOfType<engine::NavMeshSurface>();
    std::vector<double> builds;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(surface->BuildNavMesh());
        builds.push_back(bench::Microseconds(std::chrono::steady_clock::now() - started));
    }
    state.counters["median_ms"] = bench::Percentile(builds, 0.5) / 1000.0;
    state.counters["p99_ms"] = bench::Percentile(builds, 0.99) / 1000.0;
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_BuildLevelMesh)->Arg(1)->Arg(2)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
