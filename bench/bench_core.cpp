// Engine-core costs: the frame loop's overhead over many components, and resuming many routines.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// A component that does almost nothing, so the figure is the engine's own overhead.
class Ticker : public Behaviour {
public:
    int Ticks = 0;

protected:
    void Update() override { ++Ticks; }
};

class Waiter : public Behaviour {
public:
    int Resumes = 0;
    Routine WaitForever() {
        while (true) {
            co_await NextFrame();
            ++Resumes;
        }
    }
};

// One 60 Hz frame (with its fixed step every few frames) of 1,000 active objects, 3 updating
// components each, the objects nested two deep.
void BM_FrameOf1000ObjectsWith3Components(benchmark::State& state) {
    Debug::SetEcho(false);
    bench::BootEmptyScene();
    for (int i = 0; i < 1000; ++i) {
        GameObject* object = GameObject::Create("o" + std::to_string(i));
        if (i % 2 == 1) {
            object->GetTransform().SetParent(&SceneManager::ActiveScene().AllGameObjects()[static_cast<std::size_t>(i - 1)]->GetTransform());
        }
        for (int c = 0; c < 3; ++c) {
            object->AddComponent<Ticker>();
        }
    }
    Runtime::Step(1.0f / 60);
    for (auto _ : state) {
        Runtime::Step(1.0f / 60);
    }
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Runtime::Shutdown();
}
BENCHMARK(BM_FrameOf1000ObjectsWith3Components)->Unit(benchmark::kMicrosecond);

// 10,000 routines each waiting one frame: the frame that resumes them all.
void BM_Resume10000RoutinesWaitingOneFrame(benchmark::State& state) {
    Debug::SetEcho(false);
    bench::BootEmptyScene();
    GameObject* object = GameObject::Create("waiters");
    auto* waiter = object->AddComponent<Waiter>();
    for (int i = 0; i < 10000; ++i) {
        waiter->StartCoroutine(waiter->WaitForever());
    }
    Runtime::Step(1.0f / 60);
    for (auto _ : state) {
        Runtime::Step(1.0f / 60);
    }
    benchmark::DoNotOptimize(waiter->Resumes);
    Runtime::Shutdown();
}
BENCHMARK(BM_Resume10000RoutinesWaitingOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
