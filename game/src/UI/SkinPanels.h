#pragma once
// SkinPanels: the shop's row of skin panels, in skin-number order. Initialize() sets every panel up
// with the saved selection (a saved number outside the row is logged once and skin 0 is used) and keeps
// exactly one selection border shown: selecting a skin hides every other panel's border.
// Field: "_skinPanels".

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class SkinPanel;

class SkinPanels : public engine::Behaviour {
public:
    ~SkinPanels() override;

    void Initialize();
    void SelectSkin(int selectedSkin);
    const std::vector<engine::Ref<SkinPanel>>& Panels() const { return _skinPanels; }

    void Reflect(engine::Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::vector<engine::Ref<SkinPanel>> _skinPanels;
    std::vector<SkinPanel*> _subscribed;
};

}  // namespace game
