#pragma once
// TextureCache: material textures by path (relative to the assets root), read with stb_image and
// uploaded once. A texture that cannot be read is logged once, naming the file, and answers 0 from
// then on (the renderer draws that surface magenta). Main thread, GL context current.

#include <string>
#include <unordered_map>

namespace engine::gl {

class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The GL texture name, or 0 when the file cannot be used.
    unsigned Get(const std::string& path);
    void Clear();

private:
    std::unordered_map<std::string, unsigned> _textures;
};

}  // namespace engine::gl
