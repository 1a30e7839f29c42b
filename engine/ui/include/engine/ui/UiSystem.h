#pragma once
// UiSystem: the UI's part in the frame (an EngineSystem). At the start of every frame, after the
// input update, it lays out every canvas and runs the event system (pointer, navigation and text
// events), so UI handlers run before any Update. Drawing is the renderer's: it calls
// UiBatcher::Build after LateUpdate.
//
// Install() creates the one system and adds it to the Runtime; add it after the input system (the
// game's launcher and the test harness do). Calling it again does nothing until Runtime::Shutdown,
// which also forgets the event system's pointers and selection.

#include "engine/core/EngineSystem.h"

namespace engine {

class UiSystem final : public EngineSystem {
public:
    static void Install();
    static bool IsInstalled();

    void BeginFrame() override;
    void Shutdown() override;
};

}  // namespace engine
