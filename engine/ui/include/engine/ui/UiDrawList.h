#pragma once
// UiDrawList: the whole UI of a frame as one vertex and index list and a few draw commands, in the
// order to draw them. A new command starts only when the texture or the clip rectangle changes, so
// text and solid shapes (both from the glyph atlas, texture 0) share commands. Positions are screen
// pixels (origin bottom-left); texture coordinates have v down from the image's top row; colours are
// RGBA8 with straight alpha. Built without GL, so tests can read it; the renderer draws each command
// with its clip as a scissor rectangle.

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

struct UiVertex {
    float X = 0.0f;
    float Y = 0.0f;
    float U = 0.0f;
    float V = 0.0f;
    std::uint32_t Rgba = 0;  // r in the lowest byte
};

struct UiDrawCommand {
    std::uint32_t Texture = 0;  // 0: the glyph atlas; others: UiTextures ids
    Rect Clip;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

class UiDrawList {
public:
    void Clear();
    void SetTexture(std::uint32_t texture) { _texture = texture; }
    void SetClip(const Rect& clip) { _clip = clip; }
    // One quad; `uv` is the texture rectangle drawn over `screen`. Quads fully outside the clip
    // are dropped.
    void AddQuad(const Rect& screen, const Rect& uv, Color color);
    // A quad with its corners given (world-space canvases project to any four points).
    void AddQuad(const Vector2 corners[4], const Rect& uv, Color color);
    // A quad shaded between its corners' colours (bottom-left, bottom-right, top-right, top-left);
    // dropped like the others when outside the clip or when every corner is transparent.
    void AddQuad(const Rect& screen, const Rect& uv, const Color (&colors)[4]);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<UiDrawCommand>& Commands() const { return _commands; }
    std::size_t QuadCount() const { return _indices.size() / 6; }

    static std::uint32_t PackColor(Color color);

private:
    UiDrawCommand& Current();
    void Push(const Vector2 corners[4], const Rect& uv, const Color colors[4]);

    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<UiDrawCommand> _commands;
    std::uint32_t _texture = 0;
    Rect _clip;
};

}  // namespace engine
