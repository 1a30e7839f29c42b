#pragma once
// CollisionFlags: where a character's capsule touched something during one
// CharacterController::Move. Bit values as designers know them.

namespace engine {

enum class CollisionFlags : unsigned {
    None = 0,
    Sides = 1,  // a wall, or a slope steeper than the slope limit
    Above = 2,  // a ceiling
    Below = 4,  // walkable ground
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
// True when `flags` has every bit of `test`.
constexpr bool HasFlags(CollisionFlags flags, CollisionFlags test) {
    return test != CollisionFlags::None && (flags & test) == test;
}

}  // namespace engine
