#pragma once
// Ref<T>: a weak reference to an Object (a GameObject or a component) that reads as null once the
// target has been destroyed. Keep Refs, never raw pointers, in anything that outlives a frame
// (fields, routine frames, lambdas stored in events).
//
// T may be an Object type or an interface that some component implements; Get() casts the live
// target to T (a dynamic cast for interfaces, a static one for Object types).

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class RefBase {
public:
    Handle GetHandle() const { return _handle; }
    bool IsAlive() const { return Object::Resolve(_handle) != nullptr; }
    Object* GetObject() const { return Object::Resolve(_handle); }
    void Reset() { _handle = {}; }
    // For the content loaders, which only see a RefBase: points at `object` without a type check
    // (the caller has checked it with the field's RefFieldType::Accepts).
    void SetObjectUnchecked(const Object* object) { SetObject(object); }

protected:
    RefBase() = default;
    explicit RefBase(Handle handle) : _handle(handle) {}
    void SetObject(const Object* object) { _handle = object ? object->GetHandle() : Handle{}; }

    Handle _handle;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { SetTarget(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        SetTarget(static_cast<T*>(other.Get()));
    }

    T* Get() const {
        Object* object = Object::Resolve(_handle);
        if (object == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    // Sets the reference from any live Object; a target that is not a T leaves it null.
    // Returns whether it took.
    bool TrySetObject(Object* object) {
        T* target = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            target = dynamic_cast<T*>(object);
        } else {
            target = dynamic_cast<T*>(object);
        }
        SetTarget(target);
        return target != nullptr || object == nullptr;
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    void SetTarget(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            SetObject(target);
        } else {
            SetObject(dynamic_cast<Object*>(target));
        }
    }
};

}  // namespace engine
