// The UI toolkit's costs: laying out and hit-testing a large canvas, laying a text out again, and
// drawing the level's HUD at 1920x1080 (its draw calls).

#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "BenchWindow.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"
#include "engine/window/UiGlRenderer.h"
#include "engine/window/Window.h"

namespace {

// Times three UI paths, each registered as its own benchmark: a canvas rebuild with a hit test, a
// text layout, and the render pass of the HUD. The first two boot an empty scene, build their
// objects before the timed loop and shut the runtime down afterwards; the third draws a loaded
// level through a window. Box supplies the rectangles of the first one, parenting each to the
// transform it is given, so panels, buttons and labels form one tree under the canvas.
engine::GameObject* Box(engine::Transform& parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create("Box");
    object->GetTransform().SetParent(&parent, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchoredBox({0, 0}, at, size);
    return object;
}

// 500 elements: 50 panels of a background, a button and 8 labels each (static texts, laid out once).
void LayoutAndHitTest500(benchmark::State& state) {
    engine::LogCapture quiet(false);
    if (!bench::BootEmptyScene()) {
        state.SkipWithError("the engine did not boot");
        return;
    }
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    int elements = 0;
    // Each panel adds its own box, a button and eight labels, so the count is 50 * (2 + 8) = 500,
    // with the canvas root left out. Panels measure 300 by 400 but are offset by only 36 and 15,
    // so neighbours overlap and a probe point can lie over several of them.
    for (int p = 0; p < 50; ++p) {
        engine::GameObject* panel = Box(root->GetTransform(), {40.0f + 36.0f * p, 100.0f + 15.0f * p}, {300, 400});
        panel->AddComponent<engine::Image>();
        engine::GameObject* button = Box(panel->GetTransform(), {150, 50}, {200, 60});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        elements += 2;
        for (int l = 0; l < 8; ++l) {
            engine::GameObject* label = Box(panel->GetTransform(), {150, 120.0f + 32.0f * l}, {260, 30});
            label->AddComponent<engine::Text>()->SetText("Label " + std::to_string(l));
            ++elements;
        }
    }
    engine::UiDrawList list;
    // Built ahead of the loop so that the first iteration does not carry the cost of laying out
    // 400 labels.
    engine::UiBatcher::Build(list);  // lays every text out once
    int i = 0;
    for (auto _ : state) {
        engine::Canvas::RebuildAll();
        // Moves the probe on every iteration: i = 0 gives (100, 150) and i = 46 gives (102, 188).
        // The remainders keep x within 100 to 1799 and y within 150 to 949.
        const engine::Vector2 point{static_cast<float>(100 + (i * 37) % 1700), static_cast<float>(150 + (i * 53) % 800)};
        benchmark::DoNotOptimize(engine::EventSystem::Raycast(point).Object);
        ++i;
    }
    state.counters["elements"] = elements;
    engine::Runtime::Shutdown();
}
BENCHMARK(LayoutAndHitTest500)->Unit(benchmark::kMicrosecond);

// A 200-glyph chat line, changed every iteration, laid out again.
void RelayoutText200(benchmark::State& state) {
    engine::LogCapture quiet(false);
    if (!bench::BootEmptyScene()) {
        state.SkipWithError("the engine did not boot");
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("Chat");
    auto* text = object->AddComponent<engine::Text>();
    text->SetFontSize(28);
    std::string a;
    std::string b;
    const std::string words[] = {"<color=#33CCFF>Bot</color>: ", "прыгай ", "dikkat ", "İleri ", "go ", "ğüşıö "};
    // Stops at the first word that brings the text without its tags to 200 characters. One round
    // of the six words is 34 characters, so 35 words give 198 and the 36th gives 204. That is six
    // full rounds, so b, which starts one word later, holds the same words in rotated order.
    for (int k = 0; engine::utf8::Length(engine::RichText::StripTags(a)) < 200; ++k) {
        a += words[k % 6];
        b += words[(k + 1) % 6];
    }
    text->LayoutFor(600, 400);
    bool flip = false;
    for (auto _ : state) {
        // Alternating two different strings means the text never receives the value it already
        // has, so a layout kept from the previous iteration cannot serve.
        text->SetText(flip ? a : b);
        flip = !flip;
        benchmark::DoNotOptimize(text->LayoutFor(600, 400).Glyphs.data());
    }
    state.counters["glyphs"] = static_cast<double>(text->LayoutFor(600, 400).Glyphs.size());
    engine::Runtime::Shutdown();
}
BENCHMARK(RelayoutText200)->Unit(benchmark::kMicrosecond);

// Level 1's HUD drawn offscreen at 1920x1080 (the UI pass only).
void HudAt1080p(benchmark::State& state) {
    engine::LogCapture quiet(false);
    std::unique_ptr<engine::Window> window = bench::OpenLevelOneAt1080p(state, true);
    if (!window) {
        return;
    }
    {
        // The inner block ends the renderer's life before ShutdownGame runs and while the window
        // it refers to still exists.
        engine::UiGlRenderer renderer(*window);
        for (auto _ : state) {
            renderer.Render();
            // Presenting is kept out of the measured time, since waiting for the display would
            // hide the cost of Render.
            state.PauseTiming();
            window->Present();
            state.ResumeTiming();
        }
        // Read before the renderer shuts down; the numbers describe the last frame, not a sum over
        // the 200 iterations.
        state.counters["drawCalls"] = renderer.LastDrawCalls();
        state.counters["quads"] = renderer.LastQuads();
        renderer.Shutdown();
    }
    bench::ShutdownGame();
}
BENCHMARK(HudAt1080p)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
