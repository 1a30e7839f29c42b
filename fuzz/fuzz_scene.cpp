// A scene file: parsed and its component types checked, as a scene load does before building.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ContentParser.h"
#include "FuzzSupport.h"
#include "SceneBuilder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::SceneDef scene;
    std::string error;
    const std::string text(fuzz::AsText(data, size));
    if (engine::ContentParser::ParseScene(text, "Scenes/Fuzz.json", scene, error)) {
        engine::SceneBuilder::CheckComponentTypes(scene.Objects, "Scenes/Fuzz.json", error);
    } else if (error.empty()) {
        fuzz::Fail("a refused scene gives no reason");
    }
    return 0;
}
