#pragma once
// DataAsset: designer-made data (level descriptions, bot names, skin lists) stored as JSON under
// assets/Resources and loaded by resource path. A loaded asset is shared: every field and every
// Resources::Load of the same path gets the same object for the whole run.
//
// A data-asset file: {"type": "<RegisteredTypeName>", "<field>": <value>, ...}.

#include <string>

namespace engine {

class Fields;

class DataAsset {
public:
    virtual ~DataAsset() = default;
    virtual void Reflect(Fields& fields) = 0;

    // The resource path it was loaded from ("Static Data/Levels/Level1"), "" if made in code.
    const std::string& ResourcePath() const { return _resourcePath; }
    const std::string& Name() const { return _name; }

private:
    friend class Resources;
    std::string _resourcePath;
    std::string _name;
};

}  // namespace engine
