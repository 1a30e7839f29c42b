/*
 * Converts between world vectors and ground-plane pairs; a pair's second component, called y,
 * holds the world z.
 */
#include "Logic/GameExtentions.h"

namespace game {

engine::Vector3 GameExtentions::SetY(engine::Vector3 vector, float y) {
    return {vector.x, y, vector.z};
}

engine::Vector2 GameExtentions::DeleteY(engine::Vector3 vector) {
    return {vector.x, vector.z};
}

engine::Vector3 GameExtentions::AddY(engine::Vector2 vector, float y) {
    return {vector.x, y, vector.y};
}

}  // namespace game
