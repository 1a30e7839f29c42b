// A data asset (a file under Resources/ with a "type"), read field by field into the game's own asset
// types as a resource load does.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ContentParser.h"
#include "FuzzSupport.h"
#include "JsonFieldReader.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = "Resources/Fuzz.json";
    std::string error;
    nlohmann::json json;
    if (!engine::ContentParser::ParseJson(std::string(fuzz::AsText(data, size)), file, json, error)) {
        return 0;
    }
    const auto type = json.is_object() ? json.find("type") : json.end();
    if (type == json.end() || !type->is_string()) {
        return 0;
    }
    const std::string typeName = type->get<std::string>();
    std::shared_ptr<engine::DataAsset> asset = engine::TypeRegistry::CreateDataAsset(typeName);
    if (asset == nullptr) {
        return 0;
    }
    if (!engine::JsonFieldReader::Read(*asset, typeName, json, file + ": ", nullptr, error) && error.empty()) {
        fuzz::Fail("a refused data asset gives no reason");
    }
    return 0;
}
