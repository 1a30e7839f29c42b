#pragma once
// Transform: position, rotation and scale of a GameObject, local to its parent, and the hierarchy.
// World values are computed from the parent chain on each call (no caching): hierarchies in this game
// are shallow. The world getters are inline: physics and navigation read them for every moving body.
// It overrides none of Component's per-frame hooks: the lifecycle compares against it to tell which
// components' types have a FixedUpdate, Update or LateUpdate of their own.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; Changed(); }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation.Normalized(); Changed(); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; Changed(); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const {
        return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
    }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const {
        return _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
    }
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, ignoring any rotation between the levels.
    Vector3 LossyScale() const {
        return _parent != nullptr ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
    }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 localPoint) const {
        const Vector3 local = _localPosition + _localRotation * Vector3::Scale(_localScale, localPoint);
        return _parent != nullptr ? _parent->TransformPoint(local) : local;
    }
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;

    // Turns the forward axis towards `worldTarget`, the up axis towards `worldUp`.
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void Translate(Vector3 translation, Space relativeTo = Space::Self);

    Transform* Parent() const { return _parent; }
    // Re-parents the object (null: to the root of its scene). With `worldPositionStays` the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const { return _children.at(index); }
    // The direct child with that name, or a path "a/b/c" of names; null when absent.
    Transform* Find(std::string_view path) const;
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    std::size_t SiblingIndex() const;

    // Moves on whenever this transform's local values change.
    std::uint64_t Version() const { return _version; }
    // When this transform or one above it last changed or was re-parented, on one clock that every
    // transform shares and that only moves forward: a system that noted ChainSerial() when it last
    // synced is out of date exactly when ChainSerial() has moved past that.
    std::uint64_t ChainSerial() const {
        std::uint64_t latest = _serial;
        for (const Transform* t = _parent; t != nullptr; t = t->_parent) {
            latest = t->_serial > latest ? t->_serial : latest;
        }
        return latest;
    }

private:
    friend class GameObject;
    friend class LifecycleAccess;
    friend class Lifecycle;
    Transform() = default;
    void Changed() {
        ++_version;
        _serial = ++s_lastSerial;
    }

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::uint64_t _version = 0;
    std::uint64_t _serial = 0;
    static inline std::uint64_t s_lastSerial = 0;
};

}  // namespace engine
