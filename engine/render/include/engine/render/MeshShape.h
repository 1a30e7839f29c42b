#pragma once
// MeshShape: the built-in shapes a renderer draws. In content a shape is named: "box", "sphere",
// "capsule" or "voxel" (a voxel model, posed from its animator).

#include <optional>
#include <string_view>

namespace engine {

enum class MeshShape { Box, Sphere, Capsule, Voxel };

// The shape of a content name, or nullopt for an unknown one.
std::optional<MeshShape> MeshShapeFromName(std::string_view name);
std::string_view MeshShapeName(MeshShape shape);

}  // namespace engine
