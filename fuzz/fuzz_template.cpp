// An object template (a file under Resources/): parsed and its component types checked, as a template
// load does.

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
    engine::ObjectTemplateData objects;
    std::string error;
    const std::string text(fuzz::AsText(data, size));
    if (engine::ContentParser::ParseTemplate(text, "Resources/Fuzz.json", "Fuzz", objects, error)) {
        engine::SceneBuilder::CheckComponentTypes(objects.Objects, "Resources/Fuzz.json", error);
    } else if (error.empty()) {
        fuzz::Fail("a refused template gives no reason");
    }
    return 0;
}
