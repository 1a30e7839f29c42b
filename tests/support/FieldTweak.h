/*
 * Writes one value into a component by passing itself to the component's own Reflect walk as the
 * visitor. SetField builds the visitor and starts the walk, each typed Visit forwards to Set, and
 * Set stores the value and records the hit that SetField then expects.
 */
#pragma once
// SetField: sets one designer-set field of a component by its reflected name, as the content file
// would (a test tweak). Fails the test when the component lists no such field of that type.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace peakrun::testing {

// T must be exactly the field's type, since nothing is converted: SetField(c, "Speed", 5) deduces
// int and leaves a float field alone, while 5.0f reaches it.
template <class T>
class FieldSetter final : public engine::Fields {
public:
    FieldSetter(std::string_view name, T value) : _name(name), _value(value) {}
    bool Found() const { return _found; }

    void Visit(std::string_view name, bool& value) override { Set(name, value); }
    void Visit(std::string_view name, int& value) override { Set(name, value); }
    void Visit(std::string_view name, float& value) override { Set(name, value); }
    void Visit(std::string_view name, std::string& value) override { Set(name, value); }
    void Visit(std::string_view name, engine::Vector2& value) override { Set(name, value); }
    void Visit(std::string_view name, engine::Vector3& value) override { Set(name, value); }
    void Visit(std::string_view name, engine::Quaternion& value) override { Set(name, value); }
    void Visit(std::string_view name, engine::Color& value) override { Set(name, value); }
    void VisitRef(std::string_view, engine::RefBase&, const engine::RefFieldType&) override {}
    void VisitAsset(std::string_view, engine::AssetField&) override {}
    void VisitList(std::string_view, engine::ListField&) override {}
    void VisitStruct(std::string_view, void*, void (*)(void*, engine::Fields&)) override {}

private:
    template <class U>
    void Set(std::string_view name, U& field) {
        // Decided at compile time, so the assignment is only compiled for the overload whose type
        // matches; the other overloads become empty.
        if constexpr (std::is_same_v<U, T>) {
            if (name == _name) {
                field = _value;
                _found = true;
            }
        }
    }

    // A view, not a copy: the caller's text must outlive the setter, which holds within one
    // SetField call.
    std::string_view _name;
    T _value;
    bool _found = false;
};

template <class T>
void SetField(engine::Component& component, std::string_view name, T value) {
    FieldSetter<T> setter(name, value);
    component.Reflect(setter);
    // EXPECT rather than ASSERT, so the test is marked failed but carries on with the component
    // unchanged.
    EXPECT_TRUE(setter.Found()) << "no field " << name;
}

}  // namespace peakrun::testing
