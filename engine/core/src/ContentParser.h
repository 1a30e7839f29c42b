#pragma once
// ContentParser (engine-private): JSON text -> SceneDef / ObjectTemplateData. Checks everything that
// can be checked without the engine (shapes, key names, ids, parents); component types and fields
// are checked when the objects are built.
//
// Errors are one line: "<file>: <reason>" or "<file>: object "<id>": <reason>", where <file> is the
// path relative to the assets root ("Scenes/Lobby.json"). Malformed JSON names line and column.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ContentDefs.h"

namespace engine {

class ContentParser {
public:
    // Scene file: {"name": "Lobby", "objects": [<object entry>, ...]}.
    static bool ParseScene(const std::string& text, const std::string& file, SceneDef& scene,
                           std::string& error);
    // Template file: {"name": "...", "objects": [...]}; the first entry without a parent is the root,
    // every other entry must have a parent.
    static bool ParseTemplate(const std::string& text, const std::string& file,
                              const std::string& resourcePath, ObjectTemplateData& data, std::string& error);
    // Any content JSON; on a syntax error `error` is "<file>: line L, column C: <reason>".
    static bool ParseJson(const std::string& text, const std::string& file, nlohmann::json& out,
                          std::string& error);

    // The layer number for a layer name, or nothing for an unknown name. The one place that knows
    // the layer names.
    static std::optional<int> LayerByName(std::string_view name);
    static constexpr int kLayerCount = 32;

    // A value as messages show it: its JSON type and a short dump ("number 2.5", "string \"abc\"").
    static std::string Describe(const nlohmann::json& value);
};

}  // namespace engine
