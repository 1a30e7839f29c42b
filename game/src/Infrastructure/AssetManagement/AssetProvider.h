/*
 * Declares creation by path and from a loaded template, with one private loader behind the path
 * forms.
 */
#pragma once
// AssetProvider: IAssetProvider over engine::Resources (templates are loaded once and cached there).

#include <memory>

#include "Infrastructure/AssetManagement/IAssetProvider.h"

namespace game {

// The using-declaration is needed because the overrides below would otherwise hide the base's
// templated Instantiate from callers that hold an AssetProvider.
class AssetProvider final : public IAssetProvider {
public:
    using IAssetProvider::Instantiate;

    engine::GameObject* Instantiate(const std::string& path) override;
    engine::GameObject* Instantiate(const engine::ObjectTemplate& original,
                                    engine::Transform* parent = nullptr) override;
    engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position) override;
    engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position,
                                    engine::Quaternion rotation) override;

private:
    static std::shared_ptr<engine::ObjectTemplate> LoadTemplate(const std::string& path);
};

}  // namespace game
