#pragma once
// TypeRegistry: components and data assets creatable by type name from scenes, templates and data
// files. Register each type once, in its own source file:
//
//     PEAKRUN_REGISTER_COMPONENT(SaveTrigger)      // inside the type's namespace or fully qualified
//     PEAKRUN_REGISTER_DATA_ASSET(LevelStaticData)
//
// The executables link the libraries whole, so these registrations always run.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class DataAsset;

class TypeRegistry {
public:
    using ComponentFactory = std::unique_ptr<Component> (*)();
    using DataAssetFactory = std::shared_ptr<DataAsset> (*)();

    static bool RegisterComponent(std::string name, std::type_index type, ComponentFactory factory);
    static bool RegisterDataAsset(std::string name, std::type_index type, DataAssetFactory factory);

    // Null when no such name was registered.
    static std::unique_ptr<Component> CreateComponent(std::string_view name);
    static std::shared_ptr<DataAsset> CreateDataAsset(std::string_view name);
    static bool HasComponent(std::string_view name);
    static bool HasDataAsset(std::string_view name);

    // The registered name of a dynamic type, or "" when it was never registered.
    static std::string_view NameOf(std::type_index type);
    static std::vector<std::string> ComponentNames();
};

}  // namespace engine

#define PEAKRUN_REGISTRY_JOIN2(a, b) a##b
#define PEAKRUN_REGISTRY_JOIN(a, b) PEAKRUN_REGISTRY_JOIN2(a, b)

#define PEAKRUN_REGISTER_COMPONENT(Type)                                                              \
    static const bool PEAKRUN_REGISTRY_JOIN(kRegistered_, __LINE__) = ::engine::TypeRegistry::RegisterComponent( \
        #Type, typeid(Type), []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); })

#define PEAKRUN_REGISTER_DATA_ASSET(Type)                                                             \
    static const bool PEAKRUN_REGISTRY_JOIN(kRegistered_, __LINE__) = ::engine::TypeRegistry::RegisterDataAsset( \
        #Type, typeid(Type), []() -> std::shared_ptr<::engine::DataAsset> { return std::make_shared<Type>(); })
