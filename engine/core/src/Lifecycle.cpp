/*
 * Drives component callbacks from one process-wide state: the live list, the pending starts and
 * the destroy queues. Waking runs Awake, then adds the component to the live list and runs
 * OnEnable; Start comes later from RunPendingStarts, and the per-frame walks pass over a component
 * until then. Destruction has two steps: QueueDestroy marks and queues, FlushDestroys runs the
 * callbacks and frees. Queues hold handles, so an entry whose object has gone resolves to null and
 * is dropped. Live and Hooks run in parallel and each live component stores its index in them, so
 * all three must change together.
 */
#include "Lifecycle.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "RoutineScheduler.h"
#include "TimeState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct DelayedDestroy {
    Handle Target;
    // Absolute Clock().Time at which the target is due, not the remaining delay.
    double At;
};

// What each component starts with on joining the list: 1 | 2 | 4 = 7.
constexpr std::uint8_t kAllHooks = Lifecycle::FixedUpdateHook | Lifecycle::UpdateHook | Lifecycle::LateUpdateHook;

struct LifecycleState {
    std::vector<Component*> Live;  // update order; null where a component left mid-walk
    std::vector<std::uint8_t> Hooks;  // beside Live: the hooks still walked for each entry, 0 for a hole
    // Nulls in Live; when it is zero, Compact has nothing to do.
    std::size_t Holes = 0;
    // Depth of walks in progress, a count rather than a flag so that a nested walk ending does not
    // let entries move under the outer one.
    int Walking = 0;
    std::vector<Handle> PendingStarts;
    std::vector<Handle> DestroyQueue;
    std::vector<DelayedDestroy> Delayed;
};

LifecycleState& State() {
    static LifecycleState state;
    return state;
}

}  // namespace

// The helpers that reach into Component, GameObject and Transform (they befriend this class).
class LifecycleAccess {
public:
    // Closes the holes in place, keeping update order and rewriting each stored index: [A, null,
    // C] becomes [A, C] and C's index goes from 2 to 1. It does nothing during a walk, where
    // shifting entries would make the loop miss components.
    static void Compact() {
    LifecycleState& state = State();
    if (state.Walking > 0 || state.Holes == 0) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < state.Live.size(); ++i) {
        if (Component* component = state.Live[i]) {
            component->_liveIndex = static_cast<int>(kept);
            state.Live[kept] = component;
            state.Hooks[kept] = state.Hooks[i];
            ++kept;
        }
    }
    state.Live.resize(kept);
    state.Hooks.resize(kept);
    state.Holes = 0;
}

template <class Call>
    static void Walk(std::uint8_t hook, Call&& call) {
    LifecycleState& state = State();
    ++state.Walking;
    // Components that join during the walk are appended past `count`: they start next frame.
    const std::size_t count = state.Live.size();
    // Both lists are indexed afresh on each step, because a callback can append to them and move
    // their storage.
    for (std::size_t i = 0; i < count; ++i) {
        if ((state.Hooks[i] & hook) == 0) {
            continue;
        }
        Component* component = state.Live[i];
        if (component != nullptr && component->_started) {
            call(*component);
        }
    }
    --state.Walking;
    LifecycleAccess::Compact();
}

// Callers run this after MakeDead, so routines started in OnDisable are stopped too.
static void StopRoutines(Component& component) {
    if (dynamic_cast<Behaviour*>(&component) != nullptr) {
        RoutineScheduler::StopAllOwnedBy(component.GetHandle());
    }
}

// Flags the whole subtree at queue time: WakeOne then refuses its components, and queueing a
// flagged child again is ignored.
static void MarkDestroying(GameObject& object) {
    object._destroyPending = true;
    for (auto& component : object._components) {
        component->_destroyPending = true;
    }
    for (Transform* child : object.GetTransform().Children()) {
        MarkDestroying(child->GetGameObject());
    }
}

// Lists children before their parent. For A with children B and C, where B has child D, the order
// is D, B, C, A.
static void PostOrder(GameObject& object, std::vector<GameObject*>& out) {
    for (Transform* child : object.GetTransform().Children()) {
        PostOrder(child->GetGameObject(), out);
    }
    out.push_back(&object);
}

    // The component must not be live yet, which WakeOne checks. The list entry is complete before
    // OnEnable runs, because OnEnable may disable the component and MakeDead then needs its index.
    static void MakeLive(Component& component) {
        LifecycleState& state = State();
        component._live = true;
        component._liveIndex = static_cast<int>(state.Live.size());
        state.Live.push_back(&component);
        state.Hooks.push_back(kAllHooks);
        // Start is queued once: switching off and on before the first frame finds _startPending
        // already set.
        if (!component._started && !component._startPending) {
            component._startPending = true;
            state.PendingStarts.push_back(component.GetHandle());
        }
        component.OnEnable();
    }
    // Does nothing for a component that is not live, so callers need not check. The flag is
    // cleared before OnDisable, which keeps a nested disable from calling it twice.
    static void MakeDead(Component& component) {
        LifecycleState& state = State();
        if (!component._live) {
            return;
        }
        component._live = false;
        // Leaves a hole instead of erasing, so the indices of a walk in progress stay right.
        state.Live[static_cast<std::size_t>(component._liveIndex)] = nullptr;
        state.Hooks[static_cast<std::size_t>(component._liveIndex)] = 0;
        component._liveIndex = -1;
        ++state.Holes;
        component.OnDisable();
        Compact();
    }
    // Awake runs even for a disabled component, as long as its caller found the object active;
    // only going live needs it enabled.
    static void WakeOne(Component& component) {
        if (component._destroyPending) {
            return;
        }
        if (!component._awoken) {
            // Set before the call, so a nested wake does not run Awake again.
            component._awoken = true;
            component.Awake();
        }
        // Tested after Awake, which may have disabled, deactivated or destroyed the component, or
        // already made it live.
        if (!component._live && component.IsEnabledSelf() && !component._destroyPending &&
            component.GetGameObject().ActiveInHierarchy()) {
            MakeLive(component);
        }
    }
    static void DestroyComponentNow(Component& component) {
        MakeDead(component);
        StopRoutines(component);
        // OnDestroy is paired with Awake: a component that never awoke gets none, and clearing the
        // flag prevents a second call.
        if (component._awoken) {
            component._awoken = false;
            component.OnDestroy();
        }
    }
};

void Lifecycle::Wake(GameObject& root) {
    if (!root.ActiveInHierarchy() || root._destroyPending) {
        return;
    }
    // Index walk: Awake may add components (they wake themselves) or children.
    for (std::size_t i = 0; i < root._components.size(); ++i) {
        LifecycleAccess::WakeOne(*root._components[i]);
        if (!root.ActiveInHierarchy()) {
            return;  // a component's Awake or OnEnable switched the object off
        }
    }
    // Copied because callbacks may reparent children during the loop; one that has moved elsewhere
    // is then passed over.
    const std::vector<Transform*> children = root.GetTransform().Children();
    for (Transform* child : children) {
        if (child->Parent() == &root.GetTransform()) {
            Wake(child->GetGameObject());
        }
    }
}

void Lifecycle::Sleep(GameObject& root) {
    for (std::size_t i = 0; i < root._components.size(); ++i) {
        Component& component = *root._components[i];
        LifecycleAccess::MakeDead(component);
        // Runs even for components that were not live, since disabling one leaves its routines
        // running.
        LifecycleAccess::StopRoutines(component);
    }
    const std::vector<Transform*> children = root.GetTransform().Children();
    for (Transform* child : children) {
        Sleep(child->GetGameObject());
    }
}

void Lifecycle::ComponentEnabledChanged(Component& component) {
    if (component.IsEnabledSelf()) {
        // A component without its Awake is left to Wake or ComponentAttached, so enabling it early
        // does not run Awake out of turn.
        if (component._awoken && component.GetGameObject().ActiveInHierarchy()) {
            LifecycleAccess::WakeOne(component);
        }
    } else {
        LifecycleAccess::MakeDead(component);
    }
}

void Lifecycle::ComponentAttached(Component& component) {
    // On an inactive object nothing runs now; Wake picks the component up when the object becomes
    // active.
    if (component.GetGameObject().ActiveInHierarchy()) {
        LifecycleAccess::WakeOne(component);
    }
}

void Lifecycle::QueueDestroy(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        if (gameObject->_destroyPending) {
            return;
        }
        LifecycleAccess::MarkDestroying(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            Debug::LogError("a Transform cannot be destroyed; destroy its GameObject instead");
            return;
        }
        if (component->_destroyPending) {
            return;
        }
        component->_destroyPending = true;
    }
    State().DestroyQueue.push_back(object.GetHandle());
}

void Lifecycle::QueueDestroy(Object& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        QueueDestroy(object);
        return;
    }
    // The object is not marked yet and lives on as usual. At time 10 with a delay of 2.5, it goes
    // in the first flush at 12.5 or later.
    State().Delayed.push_back({object.GetHandle(), Clock().Time + delaySeconds});
}

void Lifecycle::FlushDestroys() {
    LifecycleState& state = State();
    const double now = Clock().Time;
    for (std::size_t i = 0; i < state.Delayed.size();) {
        if (state.Delayed[i].At <= now) {
            if (Object* target = Object::Resolve(state.Delayed[i].Target)) {
                QueueDestroy(*target);
            }
            // The next entry slides into position i, so i does not advance.
            state.Delayed.erase(state.Delayed.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may queue more: keep going until nothing is left.
    while (!state.DestroyQueue.empty()) {
        // Taking the batch out lets OnDestroy push to an empty queue, which the next round
        // handles.
        std::vector<Handle> batch = std::move(state.DestroyQueue);
        state.DestroyQueue.clear();
        std::unordered_set<Scene*> touched;
        // Objects whose callbacks have run but which are not freed until the batch ends, so these
        // pointers stay valid for the lookups below.
        std::unordered_set<const GameObject*> doomed;
        for (Handle handle : batch) {
            Object* target = Object::Resolve(handle);
            if (target == nullptr) {
                continue;
            }
            if (auto* gameObject = dynamic_cast<GameObject*>(target)) {
                // Already torn down as part of a parent queued earlier in the batch.
                if (doomed.count(gameObject) != 0) {
                    continue;
                }
                std::vector<GameObject*> order;
                LifecycleAccess::PostOrder(*gameObject, order);
                for (GameObject* object : order) {
                    // Last component first.
                    for (std::size_t c = object->_components.size(); c-- > 0;) {
                        LifecycleAccess::DestroyComponentNow(*object->_components[c]);
                    }
                    doomed.insert(object);
                }
                // Only the top of the subtree is unlinked: its parent may survive and must not
                // keep a pointer to it, while everything below goes with it.
                if (Transform* parent = gameObject->GetTransform().Parent()) {
                    std::erase(parent->_children, &gameObject->GetTransform());
                    gameObject->GetTransform()._parent = nullptr;
                }
                touched.insert(gameObject->_scene);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                GameObject& owner = component->GetGameObject();
                if (doomed.count(&owner) != 0) {
                    continue;
                }
                LifecycleAccess::DestroyComponentNow(*component);
                std::erase_if(owner._components, [&](const auto& c) { return c.get() == component; });
            }
        }
        // Objects are freed only after the whole batch has had its callbacks.
        for (Scene* scene : touched) {
            // Delete children before parents (later-created objects first).
            auto split = std::stable_partition(scene->_objects.begin(), scene->_objects.end(),
                                               [&](const auto& o) { return doomed.count(o.get()) == 0; });
            while (scene->_objects.end() != split) {
                scene->_objects.pop_back();
            }
        }
    }
}

void Lifecycle::DestroySceneObjects(Scene& scene) {
    for (GameObject* root : scene.RootGameObjects()) {
        QueueDestroy(*root);
    }
    // Flushes the shared queue, so anything already queued in other scenes goes now too.
    FlushDestroys();
}

void Lifecycle::RunPendingStarts() {
    LifecycleState& state = State();
    // Start may enable more components: they join the list and start in this same pass.
    for (std::size_t i = 0; i < state.PendingStarts.size(); ++i) {
        auto* component = dynamic_cast<Component*>(Object::Resolve(state.PendingStarts[i]));
        if (component == nullptr) {
            continue;
        }
        if (!component->_live) {
            continue;  // disabled before its first frame: Start waits until it is enabled again
        }
        // Both flags are set before Start, so a component that toggles itself inside Start is not
        // queued again.
        component->_startPending = false;
        component->_started = true;
        component->Start();
    }
    // Keeps only components still waiting to be enabled.
    std::erase_if(state.PendingStarts, [](Handle handle) {
        auto* component = dynamic_cast<Component*>(Object::Resolve(handle));
        return component == nullptr || !component->_startPending;
    });
}

void Lifecycle::SkipHook(Component& component, Hook hook) {
    LifecycleState& state = State();
    const auto index = static_cast<std::size_t>(component._liveIndex);
    if (component._live && component._liveIndex >= 0 && index < state.Live.size() && state.Live[index] == &component) {
        // Clearing UpdateHook from 7 leaves 5. Leaving and rejoining the list restores all the
        // bits.
        state.Hooks[index] = static_cast<std::uint8_t>(state.Hooks[index] & ~hook);
    }
}

void Lifecycle::RunFixedUpdate() {
    LifecycleAccess::Walk(Lifecycle::FixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
}

void Lifecycle::RunUpdate() {
    LifecycleAccess::Walk(Lifecycle::UpdateHook, [](Component& c) { c.Update(); });
}

void Lifecycle::RunLateUpdate() {
    LifecycleAccess::Walk(Lifecycle::LateUpdateHook, [](Component& c) { c.LateUpdate(); });
}

// Runs no callbacks and leaves component flags alone, so a surviving component would keep an index
// into an emptied list.
void Lifecycle::Reset() {
    LifecycleState& state = State();
    state.Live.clear();
    state.Hooks.clear();
    state.Holes = 0;
    state.PendingStarts.clear();
    state.DestroyQueue.clear();
    state.Delayed.clear();
}

// During a walk the list still has holes, which do not count.
std::size_t Lifecycle::LiveCount() { return State().Live.size() - State().Holes; }

}  // namespace engine
