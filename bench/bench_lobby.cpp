// The lobby's costs: opening the skin shop (its twelve panels set up, their live previews dressed,
// given their pictures and posed for their first frame, and the canvas laid out and batched; the
// drawing of those pictures is in bench_render, OpenShopAt1080p), and building the level list of
// eight levels with their buttons.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchShop.h"
#include "BenchSupport.h"
#include "Logic/SaveLoadSystem.h"
#include "StaticData/LevelStaticData.h"
#include "UI/LobbyButton.h"
#include "UI/LobbyLevelList.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/ModelPreview.h"

namespace {

// In the lobby of a fresh game: the shop opened, its panels initialised, the canvas laid out.
void OpenShopWith12Panels(benchmark::State& state) {
    engine::LogCapture quiet(false);
    if (!bench::BootGame({})) {
        state.SkipWithError("the game did not boot");
        return;
    }
    bench::StepUntilInGameLoop(1, 600);
    const bench::Shop shop = bench::Shop::InLobby();
    if (!shop.Found()) {
        state.SkipWithError("the lobby has no shop");
        return;
    }
    engine::UiDrawList list;
    for (auto _ : state) {
        shop.Open(list);
        benchmark::DoNotOptimize(list);
        state.PauseTiming();
        shop.Close();
        state.ResumeTiming();
    }
    state.counters["panels"] = static_cast<double>(shop.Skins->Panels().size());
    shop.Panel->Open(true);
    state.counters["previews"] = static_cast<double>(engine::ModelPreview::Active().size());
    bench::ShutdownGame();
}
BENCHMARK(OpenShopWith12Panels)->Unit(benchmark::kMicrosecond);

// Eight described levels, all reached, every other one locked: the list and its eight buttons.
void BuildLevelListOf8(benchmark::State& state) {
    engine::LogCapture quiet(false);
    if (!bench::BootEmptyScene()) {
        state.SkipWithError("the engine did not boot");
        return;
    }
    game::SaveLoadSystem::InitializePlayerData(nullptr);
    game::SaveLoadSystem::TrySaveMaxReachedLevel(8);
    std::vector<std::shared_ptr<game::LevelStaticData>> levels;
    for (int n = 1; n <= 8; ++n) {
        auto level = std::make_shared<game::LevelStaticData>();
        level->LevelNumber = n;
        level->Name = "Level " + std::to_string(n);
        level->OpenForGems = n % 2 == 0;
        level->GemsCost = 10 * n;
        levels.push_back(level);
    }
    std::shared_ptr<engine::ObjectTemplate> prefab = engine::Resources::Load<engine::ObjectTemplate>("UI/LobbyButton");
    if (prefab == nullptr) {
        state.SkipWithError("UI/LobbyButton did not load");
        return;
    }
    for (auto _ : state) {
        engine::GameObject* list = engine::GameObject::Create("LevelButtons");
        for (const game::LobbyLevelList::Entry& entry : game::LobbyLevelList::Build(levels)) {
            engine::GameObject* created = engine::Object::Instantiate(*prefab, &list->GetTransform());
            created->GetComponent<game::LobbyButton>()->Initialize(entry.LevelNumber, true, entry.Level->OpenForAds,
                                                                   entry.Level->OpenForGems, entry.Level->GemsCost,
                                                                   false, entry.Level->Sprite, entry.Level->Name);
        }
        state.PauseTiming();
        engine::Object::Destroy(list);
        engine::Runtime::Step(1.0f / 60.0f);
        state.ResumeTiming();
    }
    engine::Runtime::Shutdown();
    game::SaveLoadSystem::ResetForTests();
}
BENCHMARK(BuildLevelListOf8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
