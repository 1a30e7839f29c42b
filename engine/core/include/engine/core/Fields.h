#pragma once
// Fields: the reflection visitor. Each component and data-asset type lists its designer-set fields
// once, in `void Reflect(Fields& f) override { f.Field("_moveSpeed", _moveSpeed); ... }`, with the
// names the design gives. The same list drives loading from JSON, validation messages, the state
// dump and test tweaks: each of those is a Fields subclass.
//
// Supported field types: bool, int, float, std::string, Vector2, Vector3, Quaternion (Euler degrees
// in files), Color, enums (stored as their integer), Ref<T> to objects and components in the same
// scene or template ("#objectId" or "#objectId/ComponentType"), std::shared_ptr<T> to data assets and
// object templates by resource path, std::vector of any of these, and plain structs that have their
// own `void Reflect(Fields&)`.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/AssetField.h"
#include "engine/core/Ref.h"

namespace engine {

struct Color;
struct Quaternion;
struct Vector2;
struct Vector3;
class Fields;
class GameObject;

// What a Ref field accepts, for the loader's checks and messages.
struct RefFieldType {
    const char* TypeName;                   // for messages
    bool (*Accepts)(Object* candidate);     // is it a T?
    Object* (*PickOn)(GameObject& object);  // the T found on an object ("#id" without a component)
};

// A list field, type-erased: the visitor sizes it, then visits each element as a nameless field.
class ListField {
public:
    virtual ~ListField() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    virtual void VisitElement(Fields& fields, std::size_t index) = 0;
};

class Fields {
public:
    virtual ~Fields() = default;

    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vector2& value) = 0;
    virtual void Visit(std::string_view name, Vector3& value) = 0;
    virtual void Visit(std::string_view name, Quaternion& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void VisitRef(std::string_view name, RefBase& ref, const RefFieldType& type) = 0;
    virtual void VisitAsset(std::string_view name, AssetField& asset) = 0;
    virtual void VisitList(std::string_view name, ListField& list) = 0;
    // A nested plain struct: `reflect` lists its fields into the visitor given.
    virtual void VisitStruct(std::string_view name, void* object, void (*reflect)(void*, Fields&)) = 0;

    template <class T>
    void Field(std::string_view name, T& value);
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T, class = void>
struct HasReflect : std::false_type {};
template <class T>
struct HasReflect<T, std::void_t<decltype(std::declval<T&>().Reflect(std::declval<Fields&>()))>>
    : std::true_type {};

template <class T>
const RefFieldType& RefTypeOf();  // defined in FieldsImpl.h, which Field() pulls in below

template <class T>
class SharedAssetField;  // defined in Resources.h

template <class T>
class VectorListField final : public ListField {
public:
    explicit VectorListField(std::vector<T>& items) : _items(items) {}
    std::size_t Size() const override { return _items.size(); }
    void Resize(std::size_t size) override { _items.resize(size); }
    void VisitElement(Fields& fields, std::size_t index) override { fields.Field("", _items[index]); }

private:
    std::vector<T>& _items;
};

}  // namespace detail
}  // namespace engine

#include "engine/core/FieldsImpl.h"
