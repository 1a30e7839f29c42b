/*
 * Flattens each active canvas's object tree into a list of UiNodes, parents before children,
 * carrying placement, clip, alpha and input flags. RebuildAll takes the canvases in sorting order
 * and Rebuild starts a recursive Visit at the root, which hands its inherited state down by value.
 * Layout groups arrange children on the way down, before those children are placed. Nodes keep raw
 * pointers and show the tree as it was at the last rebuild, so later changes need another one.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(Canvas);

namespace {

struct Registry {
    std::vector<Canvas*> Canvases;
    std::uint64_t NextSerial = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Starting clip, from -1e9 to 1e9 on both axes, so the first mask's intersection is simply the
// mask's own rectangle.
const Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

struct Parts {
    RectTransform* RectT = nullptr;
    CanvasGroup* Group = nullptr;
    Graphic* FirstGraphic = nullptr;
    VerticalLayoutGroup* Layout = nullptr;
    bool Mask = false;
    bool NestedCanvas = false;
};

// One walk over the components: the final types by typeid, graphics by one cast each.
Parts PartsOf(const GameObject& object) {
    Parts parts;
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        const std::type_info& type = typeid(*c);
        if (type == typeid(RectTransform)) {
            parts.RectT = static_cast<RectTransform*>(c);
        } else if (type == typeid(CanvasGroup)) {
            parts.Group = static_cast<CanvasGroup*>(c);
        } else if (type == typeid(RectMask2D)) {
            parts.Mask = true;
        } else if (type == typeid(VerticalLayoutGroup)) {
            parts.Layout = static_cast<VerticalLayoutGroup*>(c);
        } else if (type == typeid(Canvas)) {
            parts.NestedCanvas = true;
        } else if (parts.FirstGraphic == nullptr) {
            // Only the first enabled graphic counts; a disabled one is passed over so that a later
            // one on the same object can be drawn.
            if (auto* graphic = dynamic_cast<Graphic*>(c); graphic != nullptr && graphic->Enabled()) {
                parts.FirstGraphic = graphic;
            }
        }
    }
    return parts;
}

struct Inherited {
    UiPlacement Placement;
    Rect Clip = kEverywhere;
    float Alpha = 1.0f;
    bool Blocks = true;
    bool Interactable = true;
};

void Visit(GameObject& object, const Parts& parts, const Inherited& above, std::vector<UiNode>& nodes, bool isRoot,
           const UiPlacement& rootPlacement) {
    // Works on a copy, so what this object changes reaches its descendants but not its siblings.
    Inherited here = above;
    if (parts.Group != nullptr) {
        // The reset comes before this group's own values are applied: under a parent alpha of 0.5,
        // an ignoring group with 0.8 gives 0.8 instead of 0.4.
        if (parts.Group->IgnoreParentGroups()) {
            here.Alpha = 1.0f;
            here.Blocks = true;
            here.Interactable = true;
        }
        here.Alpha *= parts.Group->Alpha();
        here.Blocks = here.Blocks && parts.Group->BlocksRaycasts();
        here.Interactable = here.Interactable && parts.Group->Interactable();
    }
    // The root takes the canvas's placement as it is; an object without a RectTransform keeps the
    // one of its parent.
    if (isRoot) {
        here.Placement = rootPlacement;
    } else if (parts.RectT != nullptr) {
        if (parts.Layout != nullptr) {
            // A list that fits its content takes its height from the children first.
            const UiPlacement provisional = parts.RectT->PlaceIn(above.Placement);
            // This first pass may change the group's own height, so the placement is worked out
            // again below and the children are then arranged in the final rectangle.
            parts.Layout->Arrange(provisional);
        }
        here.Placement = parts.RectT->PlaceIn(above.Placement);
    }
    // Must run before the loop over the children, because each child reads its RectTransform when
    // it is visited.
    if (parts.Layout != nullptr) {
        parts.Layout->Arrange(here.Placement);
    }
    UiNode node;
    node.Object = &object;
    node.RectT = parts.RectT;
    node.Drawn = parts.FirstGraphic;
    node.Placement = here.Placement;
    node.ScreenRect = here.Placement.ScreenRect();
    node.Clip = here.Clip;
    node.Alpha = here.Alpha;
    node.BlocksRaycasts = here.Blocks;
    node.Interactable = here.Interactable;
    nodes.push_back(node);
    // The node is already stored with the old clip, so a mask cuts its descendants but not its own
    // graphic. Nested masks keep narrowing the area.
    if (parts.Mask) {
        here.Clip = Rect::Intersect(here.Clip, node.ScreenRect);
    }
    for (Transform* child : object.GetTransform().Children()) {
        GameObject& childObject = child->GetGameObject();
        if (!childObject.ActiveSelf()) {
            continue;
        }
        const Parts childParts = PartsOf(childObject);
        if (childParts.NestedCanvas) {
            continue;  // laid out as a canvas of its own
        }
        Visit(childObject, childParts, here, nodes, false, rootPlacement);
    }
}

}  // namespace

void Canvas::Reflect(Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("renderMode", _renderMode);
    fields.Field("referenceResolution", _referenceResolution);
    fields.Field("matchWidthOrHeight", _matchWidthOrHeight);
    fields.Field("sortingOrder", _sortingOrder);
}

void Canvas::OnEnable() {
    Registry& registry = TheRegistry();
    if (std::find(registry.Canvases.begin(), registry.Canvases.end(), this) == registry.Canvases.end()) {
        registry.Canvases.push_back(this);
    }
    // A fresh serial on every enable puts a re-enabled canvas after the others that share its
    // sorting order.
    _enableSerial = registry.NextSerial++;
}

void Canvas::OnDisable() {
    std::erase(TheRegistry().Canvases, this);
    // Drops the raw object pointers, so a disabled canvas offers no stale nodes.
    _nodes.clear();
}

float Canvas::ScaleFactor() const {
    if (_renderMode == CanvasRenderMode::WorldSpace) {
        return 1.0f;
    }
    // A reference size of zero or less falls back to 1920 by 1080, which keeps the division and
    // the logarithm defined.
    const float refW = _referenceResolution.x > 0.0f ? _referenceResolution.x : 1920.0f;
    const float refH = _referenceResolution.y > 0.0f ? _referenceResolution.y : 1080.0f;
    const float logW = std::log2(UiScreen::Width() / refW);
    const float logH = std::log2(UiScreen::Height() / refH);
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms makes double and half cancel out. For a 1920x1080 reference on a
    // 3840x1080 screen with match 0.5, the logs are 1 and 0 and the scale is 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * match);
}

UiPlacement Canvas::ScreenPlacement(float scaleFactor) {
    UiPlacement placement;
    placement.Origin = {0.0f, 0.0f};
    placement.Scale = {scaleFactor, scaleFactor};
    // The rectangle is in canvas units: a 1920 pixel wide screen at scale 0.5 is 3840 units wide.
    placement.LocalRect = {0.0f, 0.0f, UiScreen::Width() / scaleFactor, UiScreen::Height() / scaleFactor};
    return placement;
}

UiPlacement Canvas::RootPlacement() const {
    if (_renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
        return ScreenPlacement(ScaleFactor());
    }
    UiPlacement placement;
    Vector2 size{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
    if (const auto* rect = GetComponent<RectTransform>()) {
        size = rect->SizeDelta();
        pivot = rect->Pivot();
    }
    // Puts the pivot at the origin: size 100 with pivot 0.5 runs from -50 to 50.
    placement.LocalRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return placement;
}

void Canvas::Rebuild() {
    _nodes.clear();
    if (!IsActiveAndEnabled()) {
        return;
    }
    GameObject& root = GetGameObject();
    Inherited top;
    top.Placement = RootPlacement();
    Visit(root, PartsOf(root), top, _nodes, true, top.Placement);
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : TheRegistry().Canvases) {
        if (canvas->IsActiveAndEnabled()) {
            canvases.push_back(canvas);
        }
    }
    // Back to front: higher sorting orders come last, then later enables. EventSystem walks the
    // result in reverse to find the top canvas.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) {
            return a->_sortingOrder < b->_sortingOrder;
        }
        return a->_enableSerial < b->_enableSerial;
    });
    return canvases;
}

void Canvas::RebuildAll() {
    for (Canvas* canvas : ActiveCanvases()) {
        canvas->Rebuild();
    }
}

}  // namespace engine
