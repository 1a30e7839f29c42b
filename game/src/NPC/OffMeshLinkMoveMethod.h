#pragma once
// OffMeshLinkMoveMethod: how AgentLinkMover carries a bot across an off-mesh link.

namespace game {

enum class OffMeshLinkMoveMethod {
    Teleport = 0,     // straight to the link's end
    NormalSpeed = 1,  // a walk at the agent's speed
    Parabola = 2,     // a leap, 2 m high
    Curve = 3,        // a height profile from the mover's curve
};

}  // namespace game
