#pragma once
// The GL textures of the UI's renderer-drawn pictures (UiTextures targets, such as the model
// previews), by UiTextures id: GlRenderer draws them and registers them here, UiGlRenderer samples
// them. Main thread, GL context current.

#include <cstdint>

namespace engine::gl {

void SetTargetTexture(std::uint32_t id, unsigned texture);
// 0 when nothing has been drawn for `id` (yet).
unsigned TargetTexture(std::uint32_t id);
void ForgetTargetTextures();

}  // namespace engine::gl
