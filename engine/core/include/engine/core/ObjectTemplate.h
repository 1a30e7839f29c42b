#pragma once
// ObjectTemplate: a stored object hierarchy (a prefab) that Object::Instantiate copies into the
// active scene. Loaded from "<assets>/Resources/<path>.json" by Resources::Load<ObjectTemplate>; the
// file has the scene format's "objects" list, whose first entry without a parent is the root.
// Immutable once loaded; shared by every field that names the same path.

#include <memory>
#include <string>

namespace engine {

struct ObjectTemplateData;  // the parsed definitions (private to the engine)

class ObjectTemplate {
public:
    explicit ObjectTemplate(std::shared_ptr<const ObjectTemplateData> data);
    ~ObjectTemplate();

    const std::string& ResourcePath() const;
    const std::string& RootName() const;
    const ObjectTemplateData& Data() const { return *_data; }

private:
    std::shared_ptr<const ObjectTemplateData> _data;
};

}  // namespace engine
