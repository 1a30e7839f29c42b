/*
 * Chooses at compile time which Fields virtual receives a field, from the field's C++ type. Enums,
 * assets and lists pass through short-lived locals that the visitor reads or writes. List elements
 * and nested structs lead back into Field(), so the same choice applies at each level.
 */
#pragma once
// The template half of Fields.h: how each C++ field type reaches the visitor.

#include <typeinfo>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
namespace detail {

template <class T>
const RefFieldType& RefTypeOf() {
    // Built once per T on first use and kept for the run, so the returned reference stays valid.
    static const RefFieldType type{
        typeid(T).name(),
        [](Object* candidate) -> bool { return dynamic_cast<T*>(candidate) != nullptr; },
        [](GameObject& object) -> Object* {
            if constexpr (std::is_same_v<T, GameObject>) {
                return &object;
            } else if constexpr (std::is_base_of_v<Object, T>) {
                return object.GetComponent<T>();
            } else {
                // T lies outside the Object hierarchy here, so only a dynamic_cast can cross to
                // the component's Object side; null stays null.
                return dynamic_cast<Object*>(object.GetComponent<T>());
            }
        }};
    return type;
}

}  // namespace detail

template <class T>
void Fields::Field(std::string_view name, T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> ||
                  std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>) {
        Visit(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        int raw = static_cast<int>(value);
        Visit(name, raw);
        // The visitor saw only an int copy, so a loaded value is lost without this write-back; it
        // isn't checked against the enumerators.
        value = static_cast<T>(raw);
    } else if constexpr (detail::IsRef<T>::value) {
        VisitRef(name, value, detail::RefTypeOf<typename detail::IsRef<T>::Target>());
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        detail::SharedAssetField<typename detail::IsSharedPtr<T>::Target> field(value);
        VisitAsset(name, field);
    } else if constexpr (detail::IsVector<T>::value) {
        // Refers to the vector in place and dies with this call, so a visitor must not keep it.
        detail::VectorListField<typename detail::IsVector<T>::Element> list(value);
        VisitList(name, list);
    } else if constexpr (detail::HasReflect<T>::value) {
        VisitStruct(name, &value, [](void* object, Fields& fields) { static_cast<T*>(object)->Reflect(fields); });
    } else {
        // Depends on T, so it fires only for a type that no branch above takes.
        static_assert(sizeof(T) == 0, "this field type cannot be reflected");
    }
}

}  // namespace engine
