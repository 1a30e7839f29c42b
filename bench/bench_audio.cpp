// Sound's cost on the main thread.
//
// BM_AudioFrame: one frame of the audio system (clocks advanced, listener and 32 playing sources
// brought up to date, one of them moving) on the virtual output and on OpenAL Soft (its loopback
// device: the same calls as a sound card, without the mixing, which OpenAL does on its own thread).
// Target: at most 0.1 ms a frame.
//
// BM_CatalogueAtStartup: making the "Audio Management" object as the boot does before the first
// scene: the settings and the catalogue read and every preloaded clip handed to the audio thread.
// Decoding is not on the main thread and not timed. Target: at most 20 ms added to start-up.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "Audio/Core/AudioManagement.h"
#include "BenchSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone() {
    std::vector<std::int16_t> samples(44100 * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(static_cast<double>(i) * 0.0627));
    }
    return engine::AudioClip::Create("Tone", 1, 44100, std::move(samples));
}

void BM_AudioFrame(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const auto output = static_cast<engine::AudioOutput>(state.range(0));
    if (!bench::BootEmptyScene()) {
        state.SkipWithError("the engine did not boot");
        return;
    }
    engine::AudioSystem::Configure(output);
    engine::AudioSystem::Install();
    if (engine::AudioSystem::ActiveOutput() != output) {
        state.SkipWithError("that output is not available here");
        engine::Runtime::Shutdown();
        return;
    }
    auto clip = Tone();
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < 32; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Source" + std::to_string(i));
        object->GetTransform().SetPosition({static_cast<float>(i), 0.0f, 5.0f});
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->SetLoop(true);
        source->SetSpatialBlend(i % 2 == 0 ? 1.0f : 0.0f);
        source->Play();
        sources.push_back(source);
    }
    engine::Runtime::Step(1.0f / 60.0f);  // the frame time the clocks advance by
    engine::AudioSystem system;
    std::vector<double> samples;
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        sources[0]->GetTransform().SetPosition({std::sin(t) * 10.0f, 1.0f, std::cos(t) * 10.0f});
        const auto started = std::chrono::steady_clock::now();
        system.BeginFrame();
        system.Render();
        samples.push_back(bench::Microseconds(std::chrono::steady_clock::now() - started));
    }
    state.counters["median_us"] = bench::Percentile(samples, 0.5);
    state.counters["p99_us"] = bench::Percentile(samples, 0.99);
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_AudioFrame)
    ->Arg(static_cast<int>(engine::AudioOutput::Virtual))
    ->Arg(static_cast<int>(engine::AudioOutput::Loopback))
    ->ArgName("output");

void BM_CatalogueAtStartup(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        if (!bench::BootEmptyScene()) {
            state.SkipWithError("the engine did not boot");
            return;
        }
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        game::AudioManagement::CreateForRun();
        samples.push_back(bench::Microseconds(std::chrono::steady_clock::now() - started));
        state.PauseTiming();
        engine::AudioClip::WaitForPendingLoads();
        engine::Runtime::Shutdown();
        engine::AudioClip::UnloadAll();
        state.ResumeTiming();
    }
    state.counters["median_us"] = bench::Percentile(samples, 0.5);
    state.counters["p99_us"] = bench::Percentile(samples, 0.99);
}
BENCHMARK(BM_CatalogueAtStartup)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
