/*
 * Creates components and data assets by name and finds the registered name of a C++ type. Both
 * public register calls go through Register(), which fills a per-kind factory table and a
 * type-to-name table shared by the two kinds. Lookups only read these tables, and no entry is ever
 * removed.
 */
#include "engine/core/TypeRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

// Registrations run from static initialisers in other translation units, so the tables are
// function-local statics: they exist before the first registration whatever the link order.
struct Registry {
    // std::less<> lets find() take a string_view without building a string.
    std::map<std::string, TypeRegistry::ComponentFactory, std::less<>> Components;
    std::map<std::string, TypeRegistry::DataAssetFactory, std::less<>> DataAssets;
    // Shared by both kinds, so a type can be registered once in total, under one name.
    std::unordered_map<std::type_index, std::string> Names;
};

Registry& Table() {
    static Registry registry;
    return registry;
}

template <class Factory>
bool Register(std::map<std::string, Factory, std::less<>>& factories, const char* kind, std::string name,
              std::type_index type, Factory factory) {
    Registry& registry = Table();
    if (name.empty() || factory == nullptr) {
        Debug::LogError(std::string("cannot register a ") + kind + " without a name or a factory");
        return false;
    }
    // Names are unique per kind only: a component and a data asset may share one. Checking before
    // the type is recorded means a refused name leaves no entry in Names.
    if (factories.count(name) != 0) {
        Debug::LogError(std::string(kind) + " type name \"" + name +
                        "\" is registered twice; the first registration is kept");
        return false;
    }
    // The name is copied here because the message and the factory table still need it.
    auto [it, inserted] = registry.Names.emplace(type, name);
    if (!inserted) {
        Debug::LogError(std::string(kind) + " type \"" + it->second + "\" is registered again as \"" + name +
                        "\"; the first name is kept");
        return false;
    }
    factories.emplace(std::move(name), factory);
    return true;
}

}  // namespace

bool TypeRegistry::RegisterComponent(std::string name, std::type_index type, ComponentFactory factory) {
    return Register(Table().Components, "component", std::move(name), type, factory);
}

bool TypeRegistry::RegisterDataAsset(std::string name, std::type_index type, DataAssetFactory factory) {
    return Register(Table().DataAssets, "data asset", std::move(name), type, factory);
}

// An unknown name gives null and logs nothing.
std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) {
    const auto& factories = Table().Components;
    auto it = factories.find(name);
    return it != factories.end() ? it->second() : nullptr;
}

std::shared_ptr<DataAsset> TypeRegistry::CreateDataAsset(std::string_view name) {
    const auto& factories = Table().DataAssets;
    auto it = factories.find(name);
    return it != factories.end() ? it->second() : nullptr;
}

bool TypeRegistry::HasComponent(std::string_view name) {
    return Table().Components.find(name) != Table().Components.end();
}

bool TypeRegistry::HasDataAsset(std::string_view name) {
    return Table().DataAssets.find(name) != Table().DataAssets.end();
}

// The view points into the stored string, which stays put when the table grows, so it is valid
// until the registry is destroyed at exit. An unregistered type gives an empty view.
std::string_view TypeRegistry::NameOf(std::type_index type) {
    const auto& names = Table().Names;
    auto it = names.find(type);
    return it != names.end() ? std::string_view(it->second) : std::string_view{};
}

// The names come out sorted, following the map's order.
std::vector<std::string> TypeRegistry::ComponentNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Table().Components) {
        names.push_back(name);
    }
    return names;
}

}  // namespace engine
