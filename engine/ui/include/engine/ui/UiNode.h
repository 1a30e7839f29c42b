#pragma once
// UiNode: one laid-out UI object of a canvas in the current frame, in drawing order (parents before
// children, earlier siblings before later ones; the last node that contains a point is top-most).
// Pointers are valid for the frame in which the canvas was rebuilt.

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;
class Graphic;

struct UiNode {
    GameObject* Object = nullptr;
    RectTransform* RectT = nullptr;
    Graphic* Drawn = nullptr;     // the first enabled graphic on the object, or null
    UiPlacement Placement;
    Rect ScreenRect;
    Rect Clip;                    // the visible part of the screen for this node (masks, scroll views)
    float Alpha = 1.0f;           // product of the canvas groups above
    bool BlocksRaycasts = true;   // every canvas group above blocks raycasts
    bool Interactable = true;     // every canvas group above is interactable
};

}  // namespace engine
