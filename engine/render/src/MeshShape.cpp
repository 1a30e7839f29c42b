/*
 * Translates mesh shapes to their text names and back through one table, so both directions agree.
 */
#include "engine/render/MeshShape.h"

#include <array>

namespace engine {
namespace {

struct NamedShape {
    std::string_view Name;
    MeshShape Shape;
};

constexpr std::array<NamedShape, 4> kShapes = {{
    {"box", MeshShape::Box},
    {"sphere", MeshShape::Sphere},
    {"capsule", MeshShape::Capsule},
    {"voxel", MeshShape::Voxel},
}};

}  // namespace

// The match is exact and case-sensitive: "Box" yields nullopt, which leaves the fallback to the
// caller.
std::optional<MeshShape> MeshShapeFromName(std::string_view name) {
    for (const NamedShape& entry : kShapes) {
        if (entry.Name == name) {
            return entry.Shape;
        }
    }
    return std::nullopt;
}

// A value outside the table reads as "box".
std::string_view MeshShapeName(MeshShape shape) {
    for (const NamedShape& entry : kShapes) {
        if (entry.Shape == shape) {
            return entry.Name;
        }
    }
    return "box";
}

}  // namespace engine
