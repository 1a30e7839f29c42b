#pragma once
// The interfaces a component implements to receive UI events. The event system delivers each event
// to the first object, from the hit object up through its ancestors, that has an enabled component
// on an active object implementing the interface; all such components on that object receive it.
//
// Pointer events, from the mouse and from every touch:
//   Enter / Exit   the pointer starts or stops being over the object (or a child of it);
//   Down           the pointer goes down over it; that object holds the press;
//   Up             the pointer that went down over it goes up (wherever it is now);
//   Click          ... and it goes up over the same object, without a drag moving the press elsewhere;
//   BeginDrag / Drag / EndDrag  the held pointer moves more than the drag threshold, then each frame
//                  it moves, then when it goes up.
// Navigation (keyboard arrows, gamepad d-pad and left stick; Enter / gamepad south to submit) goes to
// the selected object: Move, Submit; Select / Deselect when the selection changes.
// Handlers run on the main thread at the start of the frame, after the input update and before any
// Update.

#include "engine/ui/PointerEventData.h"

namespace engine {

enum class MoveDirection { Left, Up, Right, Down };

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    // `steps`: wheel steps this frame, positive up.
    virtual void OnScroll(float steps) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(MoveDirection direction) = 0;
};
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

}  // namespace engine
