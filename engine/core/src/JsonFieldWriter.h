#pragma once
// JsonFieldWriter (engine-private): the reverse of JsonFieldReader, for the state dump and tests.
// Writes every reflected field into a JSON object in the file format, except that references are
// written as "#<object name>" (names, unlike ids, survive loading) and assets as their resource path;
// a null reference or asset is null.

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

namespace engine {

class Component;
class DataAsset;

class JsonFieldWriter final : public Fields {
public:
    static nlohmann::json Write(Component& component);
    static nlohmann::json Write(DataAsset& asset);

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, int& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Vector2& value) override;
    void Visit(std::string_view name, Vector3& value) override;
    void Visit(std::string_view name, Quaternion& value) override;
    void Visit(std::string_view name, Color& value) override;
    void VisitRef(std::string_view name, RefBase& ref, const RefFieldType& type) override;
    void VisitAsset(std::string_view name, AssetField& asset) override;
    void VisitList(std::string_view name, ListField& list) override;
    void VisitStruct(std::string_view name, void* object, void (*reflect)(void*, Fields&)) override;

private:
    // Into the keys of `out` (an object), or, for a list element, into `out` itself.
    JsonFieldWriter(nlohmann::json& out, bool isElement) : _out(out), _isElement(isElement) {}
    void Put(std::string_view name, nlohmann::json value);

    nlohmann::json& _out;
    bool _isElement;
};

}  // namespace engine
