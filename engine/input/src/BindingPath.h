#pragma once
// Parsing of binding paths ("<Keyboard>/space") and composite types ("2DVector(mode=1)").

#include <optional>
#include <string_view>

#include "engine/input/InputDeviceKind.h"

namespace engine::detail {

struct ControlPath {
    InputDeviceKind Device;
    int Control;
};

// Null when the path names no control we have.
std::optional<ControlPath> ParseControlPath(std::string_view path);

enum class CompositeType { Vector2D, Axis1D };

struct CompositePath {
    CompositeType Type = CompositeType::Vector2D;
    int Mode = 0;  // 2D vectors: 0 digital normalised, 1 digital, 2 analog
};

std::optional<CompositePath> ParseCompositePath(std::string_view path);

}  // namespace engine::detail
