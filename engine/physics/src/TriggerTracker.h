#pragma once
// TriggerTracker (physics-private): the trigger pairs in contact, their Enter / Stay / Exit diff per
// fixed step, and the dispatch of those callbacks once the world is done (rules in Collider.h).

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Scene;
namespace detail {
struct ColliderBody;
}

class TriggerTracker {
public:
    // Between BeginStep and EndStep the world reports every pair in contact this step.
    void BeginStep();
    void Touch(const detail::ColliderBody& a, const detail::ColliderBody& b);
    // Diffs with the last step and dispatches: Exits, then Enters, then Stays.
    void EndStep();

    // The collider with instance id `id` left the world: the pairs it was in end, with Exit (at once,
    // or after the callback running now when inside a dispatch) unless `sendExits` is false.
    void ColliderLeft(std::uint64_t id, bool sendExits);
    // Drops the pairs that involve colliders in `scene`, without callbacks.
    void DropScene(const Scene& scene);
    void Clear();

private:
    enum class Kind { Enter, Stay, Exit };
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Ref<Collider> A;
        Ref<Collider> B;
        bool Touched = false;
        bool Fresh = true;     // Enter not yet queued
        bool Entered = false;  // Enter delivered: an Exit is owed
    };
    struct Event {
        Kind EventKind;
        Key PairKey;
        Ref<Collider> A;
        Ref<Collider> B;
    };

    void Dispatch();
    static void Deliver(Kind kind, Collider& self, Collider& other);

    std::map<Key, Pair> _pairs;
    std::vector<Event> _queue;
    bool _dispatching = false;
};

}  // namespace engine
