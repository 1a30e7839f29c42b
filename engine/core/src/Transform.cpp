/*
 * Turns world-space requests into the local position, rotation and scale a transform stores, and
 * maintains the parent and child links. World setters go through the parent's inverse and end in
 * the local setters; a root's local values are its world values. SetParent() edits both sides of
 * the link together, and the lookups walk those links up or down.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the parent's inverse on the left leaves the local part.
    SetLocalRotation(_parent != nullptr ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    // The order is free: each setter reads only the parent's pose, not what the other one writes.
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // The recursion reaches the root first, so ancestors are undone from the outermost inwards.
    Vector3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes translation, then rotation, then scale. With position (1,0,0), scale 2 and no
    // rotation or parent, world (5,0,0) gives (2,0,0).
    Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
    // An axis scaled to zero has no inverse; it reads 0 instead of infinity or NaN.
    auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDivide(unrotated.x, _localScale.x), safeDivide(unrotated.y, _localScale.y),
            safeDivide(unrotated.z, _localScale.z)};
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 forward = worldTarget - Position();
    // Within about 1e-6 units of the target there is no direction to face, so the rotation is
    // kept.
    if (forward.SqrMagnitude() > 1e-12f) {
        SetRotation(Quaternion::LookRotation(forward, worldUp));
    }
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Delta on the right turns about the transform's own axes; on the left, as below, about
        // the world axes.
        SetLocalRotation(_localRotation * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion delta = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent from this transform's own subtree would close a loop, and walks such as Root()
    // would never end.
    if (parent == _parent || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // The world pose must be read before _parent changes, as it is computed through the old
    // parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
    }
    _parent = parent;
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
        GameObject& self = GetGameObject();
        Scene* target = _parent->GetGameObject()._scene;
        if (self._scene != target) {
            // A child must share its parent's scene. Detaching to null leaves the scene as it is.
            Scene::MoveHierarchy(self, *target);
        }
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        Vector3 parentScale = _parent != nullptr ? _parent->LossyScale() : Vector3::One();
        // Unlike in InverseTransformPoint(), a zero parent scale keeps the world value. Otherwise
        // world scale 6 under a parent scale of 3 becomes local 2.
        auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : v; };
        SetLocalScale({safeDivide(scale.x, parentScale.x), safeDivide(scale.y, parentScale.y),
                       safeDivide(scale.z, parentScale.z)});
    }
    Changed();
}

// Descends one name per path segment. An empty path returns this transform, and "a/" finds the
// same child as "a". The first child with a matching name is taken without backtracking, so a
// same-named later sibling is not searched.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent != nullptr) {
        t = t->_parent;
    }
    return *t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

std::size_t Transform::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<std::size_t>(it - _parent->_children.begin());
}

}  // namespace engine
