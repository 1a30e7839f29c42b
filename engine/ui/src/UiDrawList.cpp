/*
 * Gathers quads into shared vertex and index arrays, cut into commands that each use one texture
 * and one clip rectangle. Texture and clip are state held by the list and apply to the quads added
 * after them. A command is opened only when a quad is pushed, so changing that state without
 * drawing leaves no empty command.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint32_t UiDrawList::PackColor(Color c) {
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Red is in the lowest byte and alpha in the highest: (1, 0.5, 0, 1) becomes 0xFF0080FF.
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

void UiDrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    // Texture and clip are reset too, so they must be set again before rectangles are added.
    _texture = 0;
    _clip = {};
}

UiDrawCommand& UiDrawList::Current() {
    // Compares with the last command only; joining an earlier one would change the order in which
    // quads are painted.
    if (_commands.empty() || _commands.back().Texture != _texture || !(_commands.back().Clip == _clip)) {
        UiDrawCommand command;
        command.Texture = _texture;
        command.Clip = _clip;
        command.FirstIndex = static_cast<std::uint32_t>(_indices.size());
        _commands.push_back(command);
    }
    return _commands.back();
}

void UiDrawList::AddQuad(const Rect& screen, const Rect& uv, Color color) {
    const Color colors[4] = {color, color, color, color};
    AddQuad(screen, uv, colors);
}

void UiDrawList::AddQuad(const Vector2 corners[4], const Rect& uv, Color color) {
    // Free corners need not form an upright rectangle, so this overload tests alpha but not the
    // clip.
    if (color.a <= 0.0f) {
        return;
    }
    const Color colors[4] = {color, color, color, color};
    Push(corners, uv, colors);
}

void UiDrawList::AddQuad(const Rect& screen, const Rect& uv, const Color (&colors)[4]) {
    const bool anyVisible =
        colors[0].a > 0.0f || colors[1].a > 0.0f || colors[2].a > 0.0f || colors[3].a > 0.0f;
    // A quad partly inside the clip is kept whole. One visible corner is enough, so gradients
    // fading to nothing are still drawn.
    if (Rect::Intersect(screen, _clip).IsEmpty() || !anyVisible) {
        return;
    }
    const Vector2 corners[4] = {{screen.x, screen.y},
                                {screen.XMax(), screen.y},
                                {screen.XMax(), screen.YMax()},
                                {screen.x, screen.YMax()}};
    Push(corners, uv, colors);
}

void UiDrawList::Push(const Vector2 corners[4], const Rect& uv, const Color colors[4]) {
    // Has to come before the indices are added, because a new command takes its FirstIndex from
    // their current count.
    UiDrawCommand& command = Current();
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    // Bottom-left, bottom-right, top-right, top-left; v runs down from the image's top.
    _vertices.push_back({corners[0].x, corners[0].y, uv.x, uv.YMax(), PackColor(colors[0])});
    _vertices.push_back({corners[1].x, corners[1].y, uv.XMax(), uv.YMax(), PackColor(colors[1])});
    _vertices.push_back({corners[2].x, corners[2].y, uv.XMax(), uv.y, PackColor(colors[2])});
    _vertices.push_back({corners[3].x, corners[3].y, uv.x, uv.y, PackColor(colors[3])});
    // Two triangles share the diagonal from bottom left to top right. UiBatcher relies on six
    // indices per quad with the bottom-left vertex first.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        _indices.push_back(base + i);
    }
    command.IndexCount += 6;
}

}  // namespace engine
