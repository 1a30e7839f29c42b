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

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "BenchWindow.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/VoxelMesher.h"
#include "engine/render/VoxelModel.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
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
            state.PauseTiming();
            engine::Runtime::Step(1.0f / 60.0f);
            state.ResumeTiming();
            const double start = ThreadSeconds();
            renderer.Render();
            state.SetIterationTime(ThreadSeconds() - start);
            prepare += renderer.LastPrepareMicroseconds();
            state.PauseTiming();
            window->Present();  // waits for the frame offscreen
            state.ResumeTiming();
        }
        state.counters["drawCalls"] = renderer.LastDrawCalls();
        state.counters["objects"] = renderer.LastDrawCount();
        state.counters["cullAndBatchMs"] = prepare / 1000.0 / static_cast<double>(state.iterations());
        renderer.Shutdown();
    }
    engine::Runtime::Shutdown();
    engine::PlayerPrefs::Close();
}
BENCHMARK(LevelOneFrameAt1080p)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
