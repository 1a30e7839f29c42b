/*
 * Turns an image file into a mipmapped GL texture on the first request and answers later requests
 * from a map. Get records the outcome under the path, failures included, so a bad file costs one
 * read and one log line until the next Clear. Clear deletes the textures and empties the map,
 * after which a path is read afresh; the destructor does the same and so needs the GL context too.
 */
#include "GlTextures.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

// Our own copy of stb_image, kept private to this file so no other module's copy can clash with it.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

namespace engine::gl {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [path, name] : _textures) {
        if (name != 0) {
            GLuint texture = name;
            glDeleteTextures(1, &texture);
        }
    }
    _textures.clear();
}

unsigned TextureCache::Get(const std::string& path) {
    if (auto found = _textures.find(path); found != _textures.end()) {
        return found->second;
    }
    // operator[] adds the entry as 0 first; filling it through this reference lets each return
    // below both record and answer.
    unsigned& slot = _textures[path];
    std::string bytes, error;
    if (!Assets::ReadText(path, bytes, error)) {
        Debug::LogError("texture " + path + ": " + error + "; drawing it magenta");
        return slot = 0;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb_image deliver RGBA whatever the file holds, which the GL_RGBA upload
    // below relies on.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        Debug::LogError("texture " + Assets::PathOf(path) + ": not a readable PNG or JPEG (" + stbi_failure_reason() +
                        "); drawing it magenta");
        return slot = 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    stbi_image_free(pixels);
    return slot = texture;
}

}  // namespace engine::gl
