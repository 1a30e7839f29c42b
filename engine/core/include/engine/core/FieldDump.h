#pragma once
// The reflected fields of a component or data asset as compact JSON text, in the content file format
// (references as "#<object name>" or null, assets as their resource path). For the state dump, logs
// and tests; costs a full walk of the fields and an allocation per call.

#include <string>

namespace engine {

class Component;
class DataAsset;

std::string DumpFieldsJson(Component& component);
std::string DumpFieldsJson(DataAsset& asset);

}  // namespace engine
