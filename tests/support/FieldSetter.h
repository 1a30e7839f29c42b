/*
 * Fills one field per Set call by sending a short-lived visitor through the component's own
 * Reflect. The visitor carries the wanted name with either a plain value or an object pointer, and
 * writes to the field where name and kind both match. Its Done flag then tells Set whether
 * anything was written.
 */
#pragma once
// FieldSetter: sets a component's designer fields by their reflected names, as a scene file would,
// for tests that build objects in code. An unknown name, or a value of the wrong kind, fails the test.
//
//     FieldSetter(*door).Set("_panel", panelObject).Set("_url", std::string("https://..."));

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace peakrun::testing {

class FieldSetter {
public:
    explicit FieldSetter(engine::Component& component) : _component(component) {}

    template <class T>
    FieldSetter& Set(std::string_view name, const T& value) {
        Visitor visitor(name);
        // Pointers go through the reference route and other values into the variant, where the
        // argument's type selects the alternative.
        if constexpr (std::is_pointer_v<T>) {
            visitor.Target = static_cast<const engine::Object*>(value);
            visitor.IsRef = true;
        } else {
            visitor.Value = value;
        }
        _component.Reflect(visitor);
        // A non-fatal check, so the remaining calls in a chain still run.
        EXPECT_TRUE(visitor.Done) << "no settable field \"" << name << "\" of that kind";
        return *this;
    }

private:
    using Held = std::variant<std::monostate, bool, int, float, std::string, engine::Vector2, engine::Vector3,
                               engine::Quaternion, engine::Color>;

    struct Visitor final : engine::Fields {
        explicit Visitor(std::string_view name) : Name(name) {}
        std::string_view Name;
        Held Value;
        const engine::Object* Target = nullptr;
        bool IsRef = false;
        bool Done = false;

        template <class T>
        void Assign(std::string_view name, T& field) {
            // The type must match exactly, with no conversion: an int 0 does not fill a float
            // field.
            if (name == Name && !IsRef && std::holds_alternative<T>(Value)) {
                field = std::get<T>(Value);
                Done = true;
            }
        }
        void Visit(std::string_view n, bool& v) override { Assign(n, v); }
        void Visit(std::string_view n, int& v) override { Assign(n, v); }
        void Visit(std::string_view n, float& v) override { Assign(n, v); }
        void Visit(std::string_view n, std::string& v) override { Assign(n, v); }
        void Visit(std::string_view n, engine::Vector2& v) override { Assign(n, v); }
        void Visit(std::string_view n, engine::Vector3& v) override { Assign(n, v); }
        void Visit(std::string_view n, engine::Quaternion& v) override { Assign(n, v); }
        void Visit(std::string_view n, engine::Color& v) override { Assign(n, v); }
        void VisitRef(std::string_view n, engine::RefBase& ref, const engine::RefFieldType& type) override {
            if (n != Name || !IsRef) {
                return;
            }
            auto* candidate = const_cast<engine::Object*>(Target);
            // A null pointer clears the reference. Anything else must pass the field's type check
            // first, because the setter used next does not check.
            if (candidate == nullptr || type.Accepts(candidate)) {
                ref.SetObjectUnchecked(candidate);
                Done = true;
            }
        }
        // Asset and list fields are ignored, so naming one fails the test.
        void VisitAsset(std::string_view, engine::AssetField&) override {}
        void VisitList(std::string_view, engine::ListField&) override {}
        void VisitStruct(std::string_view, void* object, void (*reflect)(void*, engine::Fields&)) override {
            // Nested fields are matched by their bare name. The walk does not stop at a match, so
            // a name used twice is set in both places.
            reflect(object, *this);
        }
    };

    // Held by reference, so the component must outlive the setter.
    engine::Component& _component;
};

}  // namespace peakrun::testing
