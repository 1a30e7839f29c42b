// The HUD with 100 gem icons in flight to its counter, and the counters that follow the balance (the
// level screen's and a lobby-style one): one whole headless frame, UI layout included. Target: at most
// 0.2 ms per frame.
//
// Each iteration is one 60 Hz frame (Runtime::Step), timed alone. Icons that arrive are replaced
// untimed by new gems added to the balance, so 100 are always on their way. Counters give the median
// and the 99th percentile of the frames measured and the icons in flight.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "Logic/SaveLoadSystem.h"
#include "UI/GemsAnimationSpawner.h"
#include "UI/GemsCountText.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int IconsInFlight = 100;
constexpr float FrameTime = 1.0f / 60.0f;

void BM_HudWithHundredGemIcons(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    if (!bench::BootEmptyScene()) {
        state.SkipWithError("the engine did not boot");
        return;
    }
    engine::UiSystem::Install();
    engine::Runtime::Step(FrameTime);
    game::SaveLoadSystem::ResetForTests();
    game::SaveLoadSystem::InitializePlayerData(nullptr);

    std::shared_ptr<engine::ObjectTemplate> hud = engine::Resources::Load<engine::ObjectTemplate>("HUD");
    if (hud == nullptr) {
        state.SkipWithError("the HUD template did not load");
        return;
    }
    engine::Object::Instantiate(*hud);
    // A lobby-style counter on its own canvas, following every change at once.
    engine::GameObject* lobby = engine::GameObject::Create("LobbyCanvas");
    lobby->AddComponent<engine::RectTransform>();
    lobby->AddComponent<engine::Canvas>();
    engine::GameObject* counter = engine::GameObject::Create("LobbyGems");
    counter->GetTransform().SetParent(&lobby->GetTransform(), false);
    counter->AddComponent<engine::RectTransform>();
    counter->AddComponent<engine::Text>();
    counter->AddComponent<game::GemsCountText>();
    engine::Runtime::Step(FrameTime);

    game::GemsAnimationSpawner* spawner = engine::Object::FindObjectOfType<game::GemsAnimationSpawner>();
    if (spawner == nullptr) {
        state.SkipWithError("the HUD has no gem icon spawner");
        return;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        if (const int missing = IconsInFlight - spawner->IconsInFlight(); missing > 0) {
            game::SaveLoadSystem::AddGems(missing);
        }
        const auto start = std::chrono::steady_clock::now();
        engine::Runtime::Step(FrameTime);
        frames.push_back(bench::Microseconds(std::chrono::steady_clock::now() - start));
    }
    state.counters["median_us"] = bench::Percentile(frames, 0.5);
    state.counters["p99_us"] = bench::Percentile(frames, 0.99);
    state.counters["icons"] = spawner->IconsInFlight();
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_HudWithHundredGemIcons)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
