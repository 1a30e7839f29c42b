/*
 * Turns the contacts reported during one fixed step into trigger callbacks. BeginStep unmarks the
 * known pairs, Touch marks or adds pairs, and EndStep compares the marks, queues events and
 * dispatches them. A collider that leaves ends its pairs through the same queue, even in the
 * middle of a dispatch. Pairs live in an ordered map, so events of one kind queued by a step go
 * out in order of instance ids.
 */
#include "TriggerTracker.h"

#include "ColliderBody.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

void TriggerTracker::BeginStep() {
    for (auto& [key, pair] : _pairs) {
        pair.Touched = false;
    }
}

void TriggerTracker::Touch(const detail::ColliderBody& a, const detail::ColliderBody& b) {
    // The smaller id goes first, so a contact reported as (7, 3) or (3, 7) lands on the one key
    // {3, 7}.
    const bool ordered = a.Id < b.Id;
    const detail::ColliderBody& first = ordered ? a : b;
    const detail::ColliderBody& second = ordered ? b : a;
    // An existing pair keeps its Fresh and Entered flags; only a new one takes the colliders.
    auto [it, inserted] = _pairs.try_emplace(Key{first.Id, second.Id});
    if (inserted) {
        it->second.A = first.Owner;
        it->second.B = second.Owner;
    }
    it->second.Touched = true;
}

// A pair touched in steps 1 and 2 but not in step 3 gets Enter and Stay, then Stay, then Exit.
void TriggerTracker::EndStep() {
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (!it->second.Touched) {
            // No Exit is owed when the Enter was never delivered.
            if (it->second.Entered) {
                _queue.push_back({Kind::Exit, it->first, it->second.A, it->second.B});
            }
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, pair] : _pairs) {
        if (pair.Fresh) {
            _queue.push_back({Kind::Enter, key, pair.A, pair.B});
            pair.Fresh = false;
        }
    }
    for (auto& [key, pair] : _pairs) {
        _queue.push_back({Kind::Stay, key, pair.A, pair.B});
    }
    Dispatch();
}

void TriggerTracker::ColliderLeft(std::uint64_t id, bool sendExits) {
    // Comparing sizes tells whether this call queued an Exit; if not, there is nothing to
    // dispatch.
    const std::size_t before = _queue.size();
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->first.first == id || it->first.second == id) {
            if (it->second.Entered && sendExits) {
                _queue.push_back({Kind::Exit, it->first, it->second.A, it->second.B});
            }
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
    // Inside a dispatch the running loop reaches the new Exits by itself; a nested one would
    // replay the queue from its start.
    if (!_dispatching && _queue.size() != before) {
        Dispatch();
    }
}

void TriggerTracker::DropScene(const Scene& scene) {
    auto inScene = [&](const Ref<Collider>& collider) {
        // A collider that is already gone counts as outside the scene.
        const Collider* c = collider.Get();
        return c != nullptr && c->GetGameObject().GetScene() == &scene;
    };
    std::erase_if(_pairs,
                  [&](const auto& entry) { return inScene(entry.second.A) || inScene(entry.second.B); });
}

void TriggerTracker::Clear() {
    _pairs.clear();
    _queue.clear();
    _dispatching = false;
}

void TriggerTracker::Dispatch() {
    _dispatching = true;
    // Callbacks may end pairs (disabling a collider queues its Exits here), so the queue can grow.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        // Copied, because a callback that queues an Exit can reallocate the vector.
        const Event event = _queue[i];
        Collider* a = event.A.Get();
        Collider* b = event.B.Get();
        if (a == nullptr || b == nullptr) {
            continue;
        }
        // An Exit's pair was erased when the event was queued, so only Enter and Stay look theirs
        // up.
        if (event.EventKind != Kind::Exit) {
            auto pair = _pairs.find(event.PairKey);
            if (pair == _pairs.end()) {
                continue;  // an earlier callback ended it
            }
            // Set before delivery, so a collider disabled inside its own OnTriggerEnter still
            // causes an Exit. The other side hears the Enter first, since that Exit waits at the
            // end of the queue.
            pair->second.Entered = true;
        }
        Deliver(event.EventKind, *a, *b);
        Deliver(event.EventKind, *b, *a);
    }
    _queue.clear();
    _dispatching = false;
}

void TriggerTracker::Deliver(Kind kind, Collider& self, Collider& other) {
    GameObject& object = self.GetGameObject();
    if (object.IsDestroying() || !object.ActiveInHierarchy()) {
        return;
    }
    // By index over the live list: components added by a callback do not hear this event, and none
    // is deleted before the end of the frame.
    const auto& components = object.Components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component* component = components[i].get();
        // Checked for each component in turn, as an earlier callback in this loop may have
        // disabled or destroyed a later one.
        if (component->IsDestroying() || !component->IsEnabledSelf()) {
            continue;
        }
        switch (kind) {
            case Kind::Enter:
                component->OnTriggerEnter(other);
                break;
            case Kind::Stay:
                component->OnTriggerStay(other);
                break;
            case Kind::Exit:
                component->OnTriggerExit(other);
                break;
        }
    }
}

}  // namespace engine
