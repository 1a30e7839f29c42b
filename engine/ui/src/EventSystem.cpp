/*
 * Turns mouse, touch, keyboard and gamepad input into calls on the handler interfaces of UI
 * objects. Each Process call runs touches, then the mouse, then typing or navigation.
 * HandlePointer raycasts against the node lists from the last canvas rebuild, updates the hover
 * chain and steps a press through down, drag, up and click. Pointer states, the selection and the
 * key repeat timer live in one shared SystemState. Handlers may change the UI while they run, so
 * objects are kept as Refs and checked for null when read.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/TextInput.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEventHandlers.h"
#include "engine/ui/UiScreen.h"

namespace engine {

namespace {

// State of one pointer between calls. Press and Drag are looked up separately and may differ, as
// with a button inside a draggable list; both are meaningful only while Down is set.
struct PointerState {
    std::vector<Ref<GameObject>> HoverChain;  // hit object first, then its ancestors
    Ref<GameObject> Press;
    Ref<GameObject> Drag;
    Vector2 PressPosition;
    Vector2 LastPosition;
    bool Down = false;
    bool Dragging = false;
    bool EligibleForClick = false;
};

// Key repeat state; NextRepeat is a point in unscaled time and counts only while Held is set.
struct NavigationState {
    bool Held = false;
    MoveDirection Direction = MoveDirection::Up;
    float NextRepeat = 0.0f;
};

struct SystemState {
    // Keyed by pointer id: the mouse uses PointerEventData::MouseId, a touch its TouchId. An entry
    // appears when HandlePointer first sees the id.
    std::map<std::int64_t, PointerState> Pointers;
    Ref<GameObject> Selected;
    NavigationState Navigation;
    bool MouseSeen = false;
    Vector2 LastMousePosition;
};

SystemState& State() {
    static SystemState state;
    return state;
}

// Every enabled component of type H on `object` (active in the hierarchy).
template <class H>
std::vector<H*> HandlersOn(GameObject& object) {
    // Collects the handlers before one is called, so the walk over the component list is over by
    // the time handlers run. The dynamic_cast lets H be a plain interface that does not derive
    // from Component.
    std::vector<H*> found;
    if (!object.ActiveInHierarchy()) {
        return found;
    }
    for (const auto& component : object.Components()) {
        if (auto* handler = dynamic_cast<H*>(component.get()); handler != nullptr && component->IsActiveAndEnabled()) {
            found.push_back(handler);
        }
    }
    return found;
}

template <class H>
bool HasHandler(GameObject& object) {
    return !HandlersOn<H>(object).empty();
}

// The first object from `start` up that handles H.
template <class H>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* o = start; o != nullptr;
         o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->GetGameObject() : nullptr) {
        // Inactive objects and objects whose matching components are all disabled do not count as
        // handlers, so the event goes on to an ancestor.
        if (HasHandler<H>(*o)) {
            return o;
        }
    }
    return nullptr;
}

// The object that takes a press: the first from `start` up that handles down or click.
GameObject* FindPressObject(GameObject* start) {
    for (GameObject* o = start; o != nullptr;
         o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->GetGameObject() : nullptr) {
        // Both interfaces are tested at each level, so the nearest object with either one wins.
        // HandlePointer uses the same search at release to decide on a click.
        if (HasHandler<IPointerDownHandler>(*o) || HasHandler<IPointerClickHandler>(*o)) {
            return o;
        }
    }
    return nullptr;
}

template <class H, class F>
void Send(GameObject* object, F&& call) {
    // Accepts null so callers can pass on the result of a search or a Ref without checking it
    // first.
    if (object == nullptr) {
        return;
    }
    for (H* handler : HandlersOn<H>(*object)) {
        call(*handler);
    }
}

// Lists the hit object and all its ancestors; a null hit gives an empty chain.
std::vector<Ref<GameObject>> ChainOf(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = hit; o != nullptr;
         o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->GetGameObject() : nullptr) {
        chain.emplace_back(o);
    }
    return chain;
}

bool ChainHas(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(), [object](const Ref<GameObject>& r) { return r.Get() == object; });
}

// Sends only the difference between the old and new chains, exits first. Moving from one button to
// its neighbour in the same panel exits the first and enters the second, while the panel hears
// nothing.
void UpdateHover(PointerState& state, GameObject* hit, const PointerEventData& data) {
    std::vector<Ref<GameObject>> chain = ChainOf(hit);
    for (const Ref<GameObject>& old : state.HoverChain) {
        if (GameObject* o = old.Get(); o != nullptr && !ChainHas(chain, o)) {
            Send<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    for (const Ref<GameObject>& now : chain) {
        if (GameObject* o = now.Get(); o != nullptr && !ChainHas(state.HoverChain, o)) {
            Send<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
    // Stored after the events are sent, so a handler that asks for the hovered object still gets
    // the previous one.
    state.HoverChain = std::move(chain);
}

void ExitAll(PointerState& state, const PointerEventData& data) {
    // A null hit makes the new chain empty, so every object still in the old one gets an exit.
    UpdateHover(state, nullptr, data);
}

bool IsInteractableSelectable(GameObject* object) {
    if (object == nullptr) {
        return false;
    }
    // One enabled, interactable Selectable on the object is enough.
    for (Selectable* s : HandlersOn<Selectable>(*object)) {
        if (s->IsInteractable()) {
            return true;
        }
    }
    return false;
}

// Advances one pointer by one step. `pressed` and `released` are edges, not held states, and may
// both be set in the same call; `ended` also removes the pointer afterwards.
void HandlePointer(std::int64_t id, Vector2 position, bool pressed, bool released, bool ended, bool cancelled = false) {
    PointerState& state = State().Pointers[id];
    if (cancelled) {
        state.EligibleForClick = false;  // a cancelled touch lets go without clicking
    }
    PointerEventData data;
    data.PointerId = id;
    data.Position = position;
    // A pointer that is neither down nor over anything reports no movement; for a new one
    // LastPosition holds no real position yet, and the difference would be a false jump.
    data.Delta = state.Down || state.HoverChain.size() > 0 ? position - state.LastPosition : Vector2{};
    data.PressPosition = state.PressPosition;
    data.PointerPress = state.Press.Get();
    data.IsDragging = state.Dragging;
    // One raycast serves the whole step: hover, press target, drag target and the click test all
    // use this hit.
    const UiRaycastHit hit = EventSystem::Raycast(position);
    UpdateHover(state, hit.Object, data);

    if (pressed) {
        GameObject* target = FindPressObject(hit.Object);
        // Pressing empty space, or something that is not an interactable Selectable, clears the
        // selection. This happens before the down event, so a handler that selects its object is
        // not undone.
        if (!IsInteractableSelectable(target)) {
            EventSystem::SetSelected(nullptr);
        }
        state.Press = target;
        // Searched from the hit object, not from the press target, so a list can be dragged by a
        // button lying on it.
        state.Drag = FindHandlerObject<IDragHandler>(hit.Object);
        state.PressPosition = position;
        state.Down = true;
        state.Dragging = false;
        state.EligibleForClick = true;
        data.PressPosition = position;
        data.PointerPress = target;
        // Movement before the press is not part of it, so the down event reports a zero delta.
        data.Delta = {};
        Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else if (state.Down) {
        // The threshold grows with the screen: at twice the default height a pointer must travel
        // twice as many pixels before a drag starts.
        const float threshold = EventSystem::DragThreshold * UiScreen::Height() / UiScreen::DefaultHeight;
        GameObject* drag = state.Drag.Get();
        // Distance is measured from the press point, not from the last step, so a slow drag still
        // adds up to the threshold. This branch is skipped in the call that handles the press, so
        // a drag starts in a later one at the earliest.
        if (!state.Dragging && drag != nullptr && (position - state.PressPosition).Magnitude() >= threshold) {
            state.Dragging = true;
            data.IsDragging = true;
            // When another object takes over the drag, such as the list around a button, the
            // release no longer clicks. An object that handles its own drag can still be clicked.
            if (drag != state.Press.Get()) {
                state.EligibleForClick = false;
            }
            Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        }
        // Also runs in the call that began the drag, so the movement that crossed the threshold
        // reaches OnDrag right after OnBeginDrag.
        if (state.Dragging && drag != nullptr && (data.Delta.x != 0.0f || data.Delta.y != 0.0f)) {
            Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
        }
    }

    // Not an else branch: a press and release within one call still give down, up and click. The
    // order is up, click, end drag, and the state is cleared only after all three.
    if (released && state.Down) {
        GameObject* press = state.Press.Get();
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Compares press targets, not hit objects, so pressing a button's label and releasing on
        // its icon still clicks.
        if (state.EligibleForClick && press != nullptr && FindPressObject(hit.Object) == press) {
            Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
        if (state.Dragging) {
            Send<IEndDragHandler>(state.Drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        state.Press = nullptr;
        state.Drag = nullptr;
        state.Down = false;
        state.Dragging = false;
        state.EligibleForClick = false;
    }
    state.LastPosition = position;
    if (ended) {
        // A finger that lifts hovers over nothing, so the chain gets its exits. The erase comes
        // last because it invalidates `state`.
        ExitAll(state, data);
        State().Pointers.erase(id);
    }
}

void ProcessMouse() {
    SystemState& system = State();
    if (Cursor::IsLocked()) {
        // Mouse look: the hidden pointer points at nothing.
        if (auto found = system.Pointers.find(PointerEventData::MouseId); found != system.Pointers.end()) {
            PointerEventData data;
            ExitAll(found->second, data);
            // Forgetting the pointer makes hover start afresh with enter events once the cursor is
            // unlocked.
            system.Pointers.erase(found);
        }
        return;
    }
    const Mouse& mouse = Mouse::Current();
    const Vector2 position = mouse.Position();
    const bool pressed = mouse.WasPressedThisFrame("leftButton");
    const bool released = mouse.WasReleasedThisFrame("leftButton");
    // Until the mouse first moves or is pressed it is ignored, so one that just rests at its
    // starting position does not hover over anything. After that it stays active until Reset.
    if (!system.MouseSeen) {
        if (!(pressed || mouse.IsPressed("leftButton") || position.x != system.LastMousePosition.x ||
              position.y != system.LastMousePosition.y)) {
            return;
        }
        system.MouseSeen = true;
    }
    system.LastMousePosition = position;
    HandlePointer(PointerEventData::MouseId, position, pressed, released, false);
    const float scroll = mouse.Scroll().y;
    if (scroll != 0.0f) {
        // Raycasts again, since the handlers called by HandlePointer may have changed the UI. The
        // scroll goes to the nearest ancestor that handles it.
        const UiRaycastHit hit = EventSystem::Raycast(position);
        Send<IScrollHandler>(FindHandlerObject<IScrollHandler>(hit.Object), [&](IScrollHandler& h) { h.OnScroll(scroll); });
    }
}

void ProcessTouches() {
    SystemState& system = State();
    std::vector<std::int64_t> present;
    for (const Touch& touch : Touchscreen::Current().Touches()) {
        if (touch.FingerId == Touchscreen::MouseFingerId) {
            continue;  // the mouse is its own pointer
        }
        const std::int64_t id = touch.TouchId;
        const bool ended = touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
        const bool began = touch.Phase == TouchPhase::Began;
        if (!began && !system.Pointers.contains(id)) {
            continue;  // ended before we saw it begin (never happens within the contract); ignore
        }
        if (began && ended) {
            continue;
        }
        present.push_back(id);
        // An end or a cancel both release and remove the pointer; the last argument keeps a
        // cancelled touch from clicking.
        HandlePointer(id, touch.ScreenPosition, began, ended, ended, touch.Phase == TouchPhase::Canceled);
    }
    // Touches that vanished without an end report let go.
    for (auto it = system.Pointers.begin(); it != system.Pointers.end();) {
        // The mouse is exempt because it is not in the touch list and would otherwise be dropped
        // on every call. Continuing from the iterator that erase returns keeps the loop valid.
        if (it->first != PointerEventData::MouseId &&
            std::find(present.begin(), present.end(), it->first) == present.end()) {
            PointerEventData data;
            data.PointerId = it->first;
            ExitAll(it->second, data);
            it = system.Pointers.erase(it);
        } else {
            ++it;
        }
    }
}

// Reduces keys, d-pad and stick to one direction or none. Opposite keys cancel out, and the stick
// is read only when keys and d-pad add up to zero.
std::optional<MoveDirection> HeldDirection() {
    const Keyboard& keyboard = Keyboard::Current();
    const Gamepad& pad = Gamepad::Current();
    Vector2 v;
    if (keyboard.IsPressed("leftArrow") || pad.IsPressed("dpad/left")) v.x -= 1.0f;
    if (keyboard.IsPressed("rightArrow") || pad.IsPressed("dpad/right")) v.x += 1.0f;
    if (keyboard.IsPressed("upArrow") || pad.IsPressed("dpad/up")) v.y += 1.0f;
    if (keyboard.IsPressed("downArrow") || pad.IsPressed("dpad/down")) v.y -= 1.0f;
    if (v.x == 0.0f && v.y == 0.0f) {
        v = pad.LeftStick();
    }
    if (std::abs(v.x) < 0.5f && std::abs(v.y) < 0.5f) {
        return std::nullopt;
    }
    // The larger axis wins and a tie goes sideways: up and right held together give Right, while a
    // stick at (0.4, 0.7) gives Up.
    if (std::abs(v.x) >= std::abs(v.y)) {
        return v.x < 0.0f ? MoveDirection::Left : MoveDirection::Right;
    }
    return v.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

// The first interactable, navigable selectable of the top-most canvas that has one.
Selectable* FirstSelectable() {
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    // Canvases are searched from the top one down, but nodes in list order, so the first match in
    // the tree of the top canvas wins.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if ((*it)->RenderMode() != CanvasRenderMode::ScreenSpaceOverlay) {
            continue;
        }
        for (const UiNode& node : (*it)->Nodes()) {
            if (node.Alpha <= 0.0f) {
                continue;
            }
            for (Selectable* s : HandlersOn<Selectable>(*node.Object)) {
                if (s->Navigation() == SelectableNavigation::Automatic && s->IsInteractable()) {
                    return s;
                }
            }
        }
    }
    return nullptr;
}

InputField* FocusedField() {
    GameObject* selected = State().Selected.Get();
    if (selected == nullptr) {
        return nullptr;
    }
    auto* field = selected->GetComponent<InputField>();
    // Being selected is not enough; a field that is selected but not focused leaves the keys to
    // navigation.
    return field != nullptr && field->IsFocused() ? field : nullptr;
}

void ProcessTyping(InputField& field) {
    const Keyboard& keyboard = Keyboard::Current();
    // Text goes in before the editing keys act, so a backspace in the same frame removes what was
    // just typed. Enter wins over escape when both are pressed.
    if (std::string text = TextInput::TakeText(); !text.empty()) {
        field.InsertText(text);
    }
    if (keyboard.WasPressedThisFrame("backspace")) field.Backspace();
    if (keyboard.WasPressedThisFrame("delete")) field.DeleteForward();
    if (keyboard.WasPressedThisFrame("leftArrow")) field.MoveCaret(-1);
    if (keyboard.WasPressedThisFrame("rightArrow")) field.MoveCaret(1);
    if (keyboard.WasPressedThisFrame("home")) field.MoveCaretToStart();
    if (keyboard.WasPressedThisFrame("end")) field.MoveCaretToEnd();
    if (keyboard.WasPressedThisFrame("enter") || keyboard.WasPressedThisFrame("numpadEnter")) {
        field.Submit();
    } else if (keyboard.WasPressedThisFrame("escape")) {
        field.DeactivateInputField();
    }
}

void ProcessNavigation() {
    SystemState& system = State();
    if (InputField* field = FocusedField()) {
        ProcessTyping(*field);
        // Arrow keys move the caret here. Clearing Held makes a direction that is still down when
        // typing ends count as a new press.
        system.Navigation.Held = false;
        return;
    }
    TextInput::TakeText();  // nobody types into anything
    const float now = Time::UnscaledTime();
    const std::optional<MoveDirection> direction = HeldDirection();
    bool fire = false;
    if (!direction) {
        system.Navigation.Held = false;
    } else if (!system.Navigation.Held || system.Navigation.Direction != *direction) {
        // A new or changed direction fires at once and then waits RepeatDelay; later repeats
        // follow every RepeatInterval for as long as it is held.
        system.Navigation = {true, *direction, now + EventSystem::RepeatDelay};
        fire = true;
    } else if (now >= system.Navigation.NextRepeat) {
        system.Navigation.NextRepeat = now + EventSystem::RepeatInterval;
        fire = true;
    }
    GameObject* selected = system.Selected.Get();
    // A selection that was disabled or destroyed, or is no longer interactable, is dropped before
    // it can receive a move or submit.
    if (selected != nullptr && !IsInteractableSelectable(selected)) {
        EventSystem::SetSelected(nullptr);
        selected = nullptr;
    }
    if (fire) {
        // With nothing selected, the first direction press only picks a starting point; moving
        // begins with the next one.
        if (selected == nullptr) {
            if (Selectable* first = FirstSelectable()) {
                first->Select();
            }
        } else {
            Send<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(*direction); });
        }
    }
    const Keyboard& keyboard = Keyboard::Current();
    const bool submit = keyboard.WasPressedThisFrame("enter") || keyboard.WasPressedThisFrame("numpadEnter") ||
                        Gamepad::Current().WasPressedThisFrame("buttonSouth");
    // Read again because the move above may have changed the selection; submit goes to the object
    // selected now. Enter in a focused field does not get here, as that path returned earlier.
    if (submit && (selected = system.Selected.Get()) != nullptr) {
        Send<ISubmitHandler>(selected, [](ISubmitHandler& h) { h.OnSubmit(); });
    }
}

}  // namespace

// Finds the top-most node under a point by walking canvases and nodes from last to first. Only
// overlay canvases take part. The returned node pointer aims into the canvas's own list, so it
// must not be kept past the next rebuild or disable.
UiRaycastHit EventSystem::Raycast(Vector2 point) {
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Canvas& canvas = **it;
        if (canvas.RenderMode() != CanvasRenderMode::ScreenSpaceOverlay) {
            continue;
        }
        const std::vector<UiNode>& nodes = canvas.Nodes();
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            if (node->Drawn == nullptr || !node->Drawn->RaycastTarget() || !node->BlocksRaycasts ||
                node->Alpha <= 0.0f) {
                continue;
            }
            // The clip test keeps the parts of an object that a mask cuts off from taking clicks.
            if (node->ScreenRect.Contains(point) && node->Clip.Contains(point)) {
                return {node->Object, &*node};
            }
        }
    }
    return {};
}

// Answers from the hover chain of the last processed step, without a new raycast; an unknown
// pointer id gives false.
bool EventSystem::IsPointerOverUi(std::int64_t pointerId) {
    auto found = State().Pointers.find(pointerId);
    return found != State().Pointers.end() && !found->second.HoverChain.empty() &&
           found->second.HoverChain.front().Get() != nullptr;
}

GameObject* EventSystem::Hovered(std::int64_t pointerId) {
    auto found = State().Pointers.find(pointerId);
    if (found == State().Pointers.end() || found->second.HoverChain.empty()) {
        return nullptr;
    }
    return found->second.HoverChain.front().Get();
}

GameObject* EventSystem::Selected() {
    return State().Selected.Get();
}

void EventSystem::SetSelected(GameObject* object) {
    SystemState& system = State();
    GameObject* old = system.Selected.Get();
    if (old == object) {
        return;
    }
    // Set before the events go out, so a deselect handler that asks for the selection sees the new
    // object.
    system.Selected = object;
    Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may itself select something else; the select event is then skipped,
    // because `object` is no longer the selection.
    if (system.Selected.Get() == object) {
        Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

void EventSystem::Process() {
    // Pointers go before navigation, so keys act on the selection a press in the same call has
    // just made.
    ProcessTouches();
    ProcessMouse();
    ProcessNavigation();
}

void EventSystem::Reset() {
    // Forgets pointers, selection and repeat state without sending exit, up or deselect events.
    State() = SystemState{};
}

}  // namespace engine
