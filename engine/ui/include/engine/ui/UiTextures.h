#pragma once
// UiTextures: the sprite images of the UI, decoded to RGBA once per path (relative to the assets
// root) and shared. Ids start at 1 (0 is the glyph atlas). A sprite that cannot be read or decoded is
// logged once, naming the file, and gets a magenta and black checker as its visible placeholder.
// Targets are pictures the windowed renderer draws itself (the model previews): they have a size
// but no pixels here. Main thread only; Clear() (the engine's shutdown) forgets them all.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct UiImage {
    std::string Path;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  // RGBA, top row first
    bool IsPlaceholder = false;
    bool IsTarget = false;
};

class UiTextures {
public:
    static std::uint32_t Load(const std::string& path);
    // The id of the renderer-drawn picture `name` (made on first use, `width` x `height`).
    static std::uint32_t Target(const std::string& name, int width, int height);
    // Null for an unknown id.
    static const UiImage* Get(std::uint32_t id);
    static void Clear();
};

}  // namespace engine
