#pragma once
// AssetField: a resource-path field (data asset or object template), type-erased for the Fields
// visitors.

#include <string>

namespace engine {

class AssetField {
public:
    virtual ~AssetField() = default;
    virtual std::string Path() const = 0;
    // Loads the asset at `path` into the field; false with `error` set when it cannot.
    virtual bool LoadPath(const std::string& path, std::string& error) = 0;
    virtual void Clear() = 0;
};

}  // namespace engine
