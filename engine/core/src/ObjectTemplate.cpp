/*
 * Read-only view of shared template data; the getters return references into it, so the data must
 * not be null.
 */
#include "engine/core/ObjectTemplate.h"

#include "ContentDefs.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::shared_ptr<const ObjectTemplateData> data) : _data(std::move(data)) {}

ObjectTemplate::~ObjectTemplate() = default;

const std::string& ObjectTemplate::ResourcePath() const {
    return _data->ResourcePath;
}

const std::string& ObjectTemplate::RootName() const {
    return _data->RootName;
}

}  // namespace engine
