/*
 * Keeps the UI's images in memory and hands out numeric ids for them. Load decodes a file to RGBA
 * and Target reserves a named entry without pixels; both look in one path map first, so a repeated
 * request gives back the same id. Ids are positions in the image list plus one, which leaves 0
 * free to mean no image.
 */
#include "engine/ui/UiTextures.h"

#include <stb/stb_image.h>

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

struct Store {
    std::vector<UiImage> Images;  // id - 1
    std::map<std::string, std::uint32_t> ByPath;
};

Store& TheStore() {
    static Store store;
    return store;
}

UiImage Placeholder(const std::string& path) {
    UiImage image;
    image.Path = path;
    image.Width = image.Height = 8;
    image.IsPlaceholder = true;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Squares of 4 pixels alternate: x 5, y 1 gives 1 + 0, odd, so black; x 5, y 6 gives 1
            // + 1, even, so magenta.
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            image.Pixels.insert(image.Pixels.end(), {static_cast<std::uint8_t>(magenta ? 255 : 0), 0,
                                                     static_cast<std::uint8_t>(magenta ? 255 : 0), 255});
        }
    }
    return image;
}

}  // namespace

std::uint32_t UiTextures::Load(const std::string& path) {
    Store& store = TheStore();
    if (auto found = store.ByPath.find(path); found != store.ByPath.end()) {
        return found->second;
    }
    UiImage image;
    image.Path = path;
    int channels = 0;
    const std::string file = Assets::PathOf(path);
    if (stbi_uc* pixels = stbi_load(file.c_str(), &image.Width, &image.Height, &channels, 4)) {
        // The forced 4 channels fix the row layout whatever the file holds, and the cast makes the
        // product size_t so large pictures do not overflow int.
        image.Pixels.assign(pixels, pixels + static_cast<std::size_t>(image.Width) * image.Height * 4);
        stbi_image_free(pixels);
    } else {
        Debug::LogError("UI sprite \"" + path + "\": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable") +
                        "; showing a placeholder");
        // The placeholder is stored under the path like a real picture, so a bad file is read and
        // logged once until Clear.
        image = Placeholder(path);
    }
    store.Images.push_back(std::move(image));
    const auto id = static_cast<std::uint32_t>(store.Images.size());
    store.ByPath[path] = id;
    return id;
}

std::uint32_t UiTextures::Target(const std::string& name, int width, int height) {
    Store& store = TheStore();
    const std::string key = "target:" + name;  // never a file path: those do not start so
    // A known name keeps its first size; the width and height of later calls are ignored.
    if (auto found = store.ByPath.find(key); found != store.ByPath.end()) {
        return found->second;
    }
    UiImage image;
    image.Path = key;
    image.Width = width;
    image.Height = height;
    image.IsTarget = true;
    store.Images.push_back(std::move(image));
    const auto id = static_cast<std::uint32_t>(store.Images.size());
    store.ByPath[key] = id;
    return id;
}

const UiImage* UiTextures::Get(std::uint32_t id) {
    Store& store = TheStore();
    // The pointer goes into a vector that Load and Target may reallocate, so do not keep it across
    // those calls.
    return id >= 1 && id <= store.Images.size() ? &store.Images[id - 1] : nullptr;
}

void UiTextures::Clear() {
    // Ids start again from 1 after this, so ids handed out earlier must be dropped.
    TheStore() = Store{};
}

}  // namespace engine
