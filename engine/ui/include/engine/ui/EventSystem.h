#pragma once
// EventSystem: turns the input devices into UI events, once per frame (the UI system calls
// Process() at the start of the frame, after the input update and the canvas layout).
//
// Pointers: the mouse (left button) and every touch (the mouse-as-touch simulation's touch is left
// out: the mouse itself is the pointer then). Each pointer is hit-tested against the screen canvases,
// top-most first (see Canvas): the hit is the last laid-out node whose graphic is an enabled raycast
// target containing the point, inside its clip, under canvas groups that block raycasts and are not
// fully transparent. Events then go as UiEventHandlers.h describes. A press selects the pressed
// selectable (or clears the selection when it is none); the mouse's first event is its first move or
// press, so a mouse that never moved hovers nothing, and while the cursor is locked (mouse look) the
// mouse points at nothing.
// Navigation: arrows, d-pad and left stick move the selection (held: again after 0.5 s, then every
// 0.1 s of real time); with nothing selected they select the first interactable selectable of the
// top-most canvas that has one. Enter (or the keypad's) and the gamepad's south button submit. While
// an InputField is focused, typed text and the editing keys go to it instead.
// Main thread only. Reset() forgets pointers and the selection (the engine's shutdown).

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;
struct UiNode;

struct UiRaycastHit {
    GameObject* Object = nullptr;  // null: nothing hit
    const UiNode* Node = nullptr;
};

class EventSystem {
public:
    static void Process();

    // The top-most raycast target at a screen point (as of the last layout).
    static UiRaycastHit Raycast(Vector2 screenPoint);
    // True when the pointer (PointerEventData ids) is over a raycast target now.
    static bool IsPointerOverUi(std::int64_t pointerId);

    static GameObject* Selected();
    // Deselect handlers of the old, then Select handlers of the new selection; null clears it.
    static void SetSelected(GameObject* object);

    // The objects currently under a pointer (for tests).
    static GameObject* Hovered(std::int64_t pointerId);

    static void Reset();

    // Navigation repeat timing, real seconds.
    static constexpr float RepeatDelay = 0.5f;
    static constexpr float RepeatInterval = 0.1f;
    // Pixels a held pointer moves before it counts as a drag (at 1080 rows; scaled with the screen).
    static constexpr float DragThreshold = 10.0f;
};

}  // namespace engine
