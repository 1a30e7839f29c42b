#pragma once
// InputEngineSystem: puts the input update in the frame. Add one to the Runtime
// (Runtime::AddSystem) and InputSystem::BeginFrame runs at the start of every frame with the frame
// count and unscaled time of the clock; at the end of the run it closes a recording in progress.

#include "engine/core/EngineSystem.h"

namespace engine {

class InputEngineSystem final : public EngineSystem {
public:
    void BeginFrame() override;
    void Shutdown() override;
};

}  // namespace engine
