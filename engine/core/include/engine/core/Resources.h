#pragma once
// Resources: data assets and object templates by resource path, relative to "<assets>/Resources"
// and without the ".json" extension ("Static Data/Levels/Level1", "HeroVoxelkin").
//
// Loads are cached: the same path always gives the same shared object. A missing or malformed file
// is logged once (file, object and field named) and gives null.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/AssetField.h"
#include "engine/core/DataAsset.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, std::string* error = nullptr) {
        if constexpr (std::is_same_v<T, ObjectTemplate>) {
            return LoadTemplate(path, error);
        } else {
            static_assert(std::is_base_of_v<DataAsset, T>, "Resources load data assets and templates");
            return std::dynamic_pointer_cast<T>(LoadDataAsset(path, error));
        }
    }

    // Every asset of type T directly in `folder` (its .json files by name order); files of other
    // types are skipped, malformed ones logged and skipped.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> found;
        for (const std::string& path : ListFolder(folder)) {
            if constexpr (std::is_same_v<T, ObjectTemplate>) {
                if (auto item = LoadTemplate(path, nullptr)) {
                    found.push_back(item);
                }
            } else if (auto item = std::dynamic_pointer_cast<T>(LoadDataAsset(path, nullptr))) {
                found.push_back(item);
            }
        }
        return found;
    }

    static std::shared_ptr<DataAsset> LoadDataAsset(const std::string& path, std::string* error);
    static std::shared_ptr<ObjectTemplate> LoadTemplate(const std::string& path, std::string* error);
    // Resource paths of the .json files directly in `folder`, sorted.
    static std::vector<std::string> ListFolder(const std::string& folder);
    // Forgets every cached asset (between tests; a new run).
    static void UnloadAll();
};

namespace detail {

template <class T>
class SharedAssetField final : public AssetField {
public:
    explicit SharedAssetField(std::shared_ptr<T>& slot) : _slot(slot) {}
    std::string Path() const override {
        if (!_slot) {
            return {};
        }
        if constexpr (std::is_same_v<T, ObjectTemplate>) {
            return _slot->ResourcePath();
        } else {
            return _slot->ResourcePath();
        }
    }
    bool LoadPath(const std::string& path, std::string& error) override {
        std::shared_ptr<T> loaded = Resources::Load<T>(path, &error);
        if (!loaded) {
            if (error.empty()) {
                error = "\"" + path + "\" is not an asset of the field's type";
            }
            return false;
        }
        _slot = std::move(loaded);
        return true;
    }
    void Clear() override { _slot.reset(); }

private:
    std::shared_ptr<T>& _slot;
};

}  // namespace detail
}  // namespace engine
