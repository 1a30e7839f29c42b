/*
 * Collects the quads of all active canvases into one draw list, in the order the canvases are
 * listed. Each canvas is rebuilt first, so its nodes are current when they are read. Overlay
 * canvases write straight to the list, while others are drawn into a local list whose vertices are
 * then projected to the screen.
 */
#include "engine/ui/UiBatcher.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

void AddNodes(UiDrawList& list, const Canvas& canvas) {
    for (const UiNode& node : canvas.Nodes()) {
        if (node.Alpha <= 0.0f) {
            continue;
        }
        list.SetClip(node.Clip);
        if (node.Drawn != nullptr && node.Drawn->IsActiveAndEnabled()) {
            node.Drawn->Populate(list, node);
        }
        // Comes after Populate so the caret lies on top of the node's own graphic, and does not
        // depend on the node having one.
        if (auto* field = node.Object->GetComponent<InputField>(); field != nullptr && field->IsFocused()) {
            Rect caret;
            // Shown for the first half of each second; unscaled time keeps it blinking when game
            // time is slowed or stopped.
            const bool visible = std::fmod(Time::UnscaledTime(), 1.0f) < 0.5f;
            if (visible && field->CaretRect(caret)) {
                list.SetTexture(0);
                Color color = Color::Black();
                color.a *= node.Alpha;
                list.AddQuad(caret, GlyphAtlas::Instance().WhiteUv(), color);
            }
        }
    }
}

}  // namespace

void UiBatcher::Build(UiDrawList& list, const Projector& project) {
    list.Clear();
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        canvas->Rebuild();
        if (canvas->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay) {
            AddNodes(list, *canvas);
            continue;
        }
        // Without a projector these canvases are still rebuilt but not drawn.
        if (!project) {
            continue;
        }
        // Lay the canvas out in its own plane, then carry every vertex into the world and onto the
        // screen.
        UiDrawList local;
        AddNodes(local, *canvas);
        const Transform& transform = canvas->GetGameObject().GetTransform();
        bool visible = true;
        std::vector<Vector2> projected(local.Vertices().size());
        for (std::size_t i = 0; i < local.Vertices().size() && visible; ++i) {
            const UiVertex& v = local.Vertices()[i];
            // One vertex that cannot be projected drops the whole canvas for this build, rather
            // than drawing quads with missing corners.
            visible = project(transform.TransformPoint({v.X, v.Y, 0.0f}), projected[i]);
        }
        if (!visible) {
            continue;
        }
        const Rect everywhere{-1e9f, -1e9f, 2e9f, 2e9f};
        for (const UiDrawCommand& command : local.Commands()) {
            list.SetTexture(command.Texture);
            // The local clip rectangles are in the canvas plane and do not apply to screen
            // positions. They have already removed quads lying wholly outside them.
            list.SetClip(everywhere);
            for (std::uint32_t q = command.FirstIndex; q < command.FirstIndex + command.IndexCount; q += 6) {
                // Each quad takes six indices, the first naming its bottom-left vertex; its other
                // three corners follow directly in the vertex list.
                const std::uint32_t base = local.Indices()[q];
                const UiVertex& bl = local.Vertices()[base];
                const UiVertex& tr = local.Vertices()[base + 2];
                const Vector2 corners[4] = {projected[base], projected[base + 1], projected[base + 2], projected[base + 3]};
                Color color{static_cast<float>(bl.Rgba & 0xFF) / 255.0f, static_cast<float>((bl.Rgba >> 8) & 0xFF) / 255.0f,
                            static_cast<float>((bl.Rgba >> 16) & 0xFF) / 255.0f,
                            static_cast<float>((bl.Rgba >> 24) & 0xFF) / 255.0f};
                // Undoes the layout of texture coordinates in UiDrawList::Push, where the bottom
                // vertices carry the larger v.
                list.AddQuad(corners, Rect{bl.U, tr.V, tr.U - bl.U, bl.V - tr.V}, color);
            }
        }
    }
}

}  // namespace engine
