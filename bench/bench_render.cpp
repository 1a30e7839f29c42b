// The picture's costs.
// - MeshTheRunner: meshing every part of the runner's voxel model (Models/Voxelkin). Target: at most
//   1 ms.
// - LevelOneFrameAt1080p: one frame of level 1 at 1920×1080 offscreen, the game playing headless
//   beneath it. Timed: the renderer's own CPU time for gathering, culling and submitting the frame
//   (the main thread's CPU clock around GlRenderer::Render, so the software rasteriser's threads do
//   not count); the GPU finishes each frame untimed. On a software GL (llvmpipe) that time includes
//   the driver's own vertex work, which runs in the calling thread; the counter cullAndBatchMs is
//   our part alone (gathering, culling, posing, instance data). Counters: GL draw calls and objects
//   drawn. Targets: at most 100 draw calls and 2 ms.
// - ShopFrameAt1080p/1: one frame of the lobby with the skin shop open, its twelve live previews
//   drawn into their shared picture (about half of them each frame); /0 the same lobby with the
//   shop closed. Timed as above (the whole Render on the main thread's CPU clock); the counter
//   previewCpuMs is the previews' pass alone, previewsDrawn how many it drew.
// - OpenShopAt1080p: the tap that opens the shop: its set-up (bench_lobby's OpenShopWith12Panels)
//   plus the preview pass of the next frame, main thread's CPU clock; /1 the first opening, which
//   draws all twelve pictures, /0 a reopening, which finds them still there. Target: at most 3 ms.

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BenchShop.h"
#include "BenchSupport.h"
#include "BenchWindow.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/VoxelMesher.h"
#include "engine/render/VoxelModel.h"
#include "engine/ui/ModelPreview.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/UiGlRenderer.h"
#include "engine/window/Window.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One frame of a manually timed benchmark: the game stepped untimed, the renderer's Render timed
// on this thread's CPU clock, then `show` (the UI, presenting) untimed.
template <class Show>
void TimeOneFrame(benchmark::State& state, engine::GlRenderer& renderer, Show show) {
    state.PauseTiming();
    engine::Runtime::Step(1.0f / 60.0f);
    state.ResumeTiming();
    const double start = ThreadSeconds();
    renderer.Render();
    state.SetIterationTime(ThreadSeconds() - start);
    state.PauseTiming();
    show();
    state.ResumeTiming();
}

void MeshTheRunner(benchmark::State& state) {
    if (!bench::BootEmptyScene()) {
        state.SkipWithError("the engine did not boot");
        return;
    }
    std::shared_ptr<engine::VoxelModel> model = engine::Resources::Load<engine::VoxelModel>("Models/Voxelkin");
    std::string error;
    if (!model || !model->Build(error)) {
        state.SkipWithError(("the runner's model did not load: " + error).c_str());
        engine::Runtime::Shutdown();
        return;
    }
    std::size_t quads = 0;
    for (auto _ : state) {
        quads = 0;
        for (std::size_t part = 0; part < model->Parts().size(); ++part) {
            quads += engine::VoxelMesher::Mesh(*model, part).QuadCount();
        }
        benchmark::DoNotOptimize(quads);
    }
    state.counters["quads"] = static_cast<double>(quads);
    engine::Runtime::Shutdown();
}
BENCHMARK(MeshTheRunner)->Unit(benchmark::kMicrosecond);

void LevelOneFrameAt1080p(benchmark::State& state) {
    engine::LogCapture quiet(false);
    std::unique_ptr<engine::Window> window = bench::OpenLevelOneAt1080p(state, false);
    if (!window) {
        return;
    }
    {
        engine::GlRenderer renderer(*window);
        double prepare = 0.0;
        for (auto _ : state) {
            TimeOneFrame(state, renderer, [&] { window->Present(); });  // waits for the frame offscreen
            prepare += renderer.LastPrepareMicroseconds();
        }
        state.counters["drawCalls"] = renderer.LastDrawCalls();
        state.counters["objects"] = renderer.LastDrawCount();
        state.counters["cullAndBatchMs"] = prepare / 1000.0 / static_cast<double>(state.iterations());
        renderer.Shutdown();
    }
    bench::ShutdownGame();
}
BENCHMARK(LevelOneFrameAt1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// Runs `measure(window, shop, renderer, ui)` in the lobby at 1080p offscreen, the game booted
// beneath it, and shuts everything down after; skips the benchmark when there is no GL or no shop.
template <class Measure>
void InTheLobbyAt1080p(benchmark::State& state, Measure measure) {
    engine::LogCapture quiet(false);
    std::unique_ptr<engine::Window> window = bench::OpenGameAt1080p(state, true, 0);
    if (!window) {
        return;
    }
    const bench::Shop shop = bench::Shop::InLobby();
    if (shop.Found()) {
        engine::GlRenderer renderer(*window);
        engine::UiGlRenderer ui(*window);
        measure(*window, shop, renderer, ui);
        ui.Shutdown();
        renderer.Shutdown();
    } else {
        state.SkipWithError("the lobby has no shop");
    }
    bench::ShutdownGame();
}

// The lobby with the shop open (range 1) or closed (range 0), the game stepped untimed between
// frames.
void ShopFrameAt1080p(benchmark::State& state) {
    InTheLobbyAt1080p(state, [&](engine::Window& window, const bench::Shop& shop, engine::GlRenderer& renderer,
                                 engine::UiGlRenderer& ui) {
        shop.Panel->Open(state.range(0) != 0);
        double previews = 0.0;
        double drawn = 0.0;
        for (auto _ : state) {
            TimeOneFrame(state, renderer, [&] {
                ui.Render();
                window.Present();
            });
            previews += renderer.LastPreviewMicroseconds();
            drawn += renderer.LastPreviewCount();
        }
        const double frames = static_cast<double>(state.iterations());
        state.counters["previewsDrawn"] = drawn / frames;
        state.counters["previewCpuMs"] = previews / 1000.0 / frames;
    });
}
BENCHMARK(ShopFrameAt1080p)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// The player's tap on the shop button, all of it on the main thread's CPU clock: the shop set up
// and laid out (as in bench_lobby) and the preview pass of the next frame. Between taps, untimed,
// the shop is closed and a frame is played and shown. /1: the first opening, every picture drawn
// afresh (twelve other previews held the slots meanwhile); /0: reopening, the pictures still there.
void OpenShopAt1080p(benchmark::State& state) {
    InTheLobbyAt1080p(state, [&](engine::Window& window, const bench::Shop& shop, engine::GlRenderer& renderer,
                                 engine::UiGlRenderer& ui) {
        const bool afresh = state.range(0) != 0;
        std::vector<engine::GameObject*> others;
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* other = engine::GameObject::Create("OtherPreview");
            other->AddComponent<engine::RectTransform>();
            other->AddComponent<engine::ModelPreview>();
            other->SetActive(false);
            others.push_back(other);
        }
        engine::UiDrawList list;
        double setUp = 0.0;
        double drawn = 0.0;
        for (auto _ : state) {
            state.PauseTiming();
            shop.Close();
            if (afresh) {
                for (engine::GameObject* other : others) {
                    other->SetActive(true);
                }
                for (engine::GameObject* other : others) {
                    other->SetActive(false);
                }
            }
            engine::Runtime::Step(1.0f / 60.0f);
            renderer.Render();
            ui.Render();
            window.Present();
            state.ResumeTiming();
            const double start = ThreadSeconds();
            shop.Open(list);
            const double opened = ThreadSeconds() - start;
            state.PauseTiming();
            engine::Runtime::Step(1.0f / 60.0f);
            renderer.Render();  // the pictures: only the preview pass is counted
            state.SetIterationTime(opened + renderer.LastPreviewMicroseconds() * 1e-6);
            setUp += opened;
            drawn += renderer.LastPreviewCount();
            ui.Render();
            window.Present();
            state.ResumeTiming();
        }
        const double taps = static_cast<double>(state.iterations());
        state.counters["setUpMs"] = setUp * 1000.0 / taps;
        state.counters["previewsDrawn"] = drawn / taps;
    });
}
BENCHMARK(OpenShopAt1080p)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
