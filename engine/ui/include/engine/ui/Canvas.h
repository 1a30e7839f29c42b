#pragma once
// Canvas: the root of a tree of UI objects (objects with a RectTransform below it).
//
// Screen canvases ("renderMode": 0, the default) cover the whole screen and are laid out in
// reference pixels: the scale factor is chosen so that "referenceResolution" (default 1920 x 1080)
// fits the screen, matching its width ("matchWidthOrHeight" 0), its height (1) or a blend (the
// logarithmic mean, so 0.5 on a 2x wider screen scales by sqrt 2). World-space canvases
// ("renderMode": 1) hang in the scene: their rectangle is their own RectTransform's size in canvas
// units, mapped into the world by the object's Transform (labels over heads); they are drawn but take
// no pointer events.
//
// Canvases are drawn and hit-tested in ascending "sortingOrder", then in the order they were enabled;
// within a canvas, later siblings are above earlier ones. Rebuild() lays the tree out once and keeps
// the node list (UiNode) for the frame; the UI system rebuilds every canvas at the start of each
// frame (after input) and again before drawing.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiNode.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, WorldSpace = 1 };

class Canvas final : public Behaviour {
public:
    CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 size) { _referenceResolution = size; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Screen pixels per canvas unit (1 for world-space canvases).
    float ScaleFactor() const;
    // The placement of the canvas's own rectangle.
    UiPlacement RootPlacement() const;
    // The whole screen at `scaleFactor` pixels per unit.
    static UiPlacement ScreenPlacement(float scaleFactor);

    // Lays the tree out now (layout groups first) and keeps the node list.
    void Rebuild();
    const std::vector<UiNode>& Nodes() const { return _nodes; }

    // The enabled canvases on active objects, in drawing order (lowest first).
    static std::vector<Canvas*> ActiveCanvases();
    // Rebuilds every active canvas.
    static void RebuildAll();

    void Reflect(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Vector2 _referenceResolution{1920.0f, 1080.0f};
    float _matchWidthOrHeight = 0.5f;
    int _sortingOrder = 0;
    std::uint64_t _enableSerial = 0;
    std::vector<UiNode> _nodes;
};

}  // namespace engine
