#pragma once
// QueryTriggerInteraction: whether a physics query (ray, sweep, overlap) reports trigger colliders.

namespace engine {

enum class QueryTriggerInteraction {
    Ignore,   // triggers are invisible to the query (the default everywhere)
    Collide,  // triggers are reported like solid colliders
};

}  // namespace engine
