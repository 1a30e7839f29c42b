#pragma once
// Cell: one level's cell on the lobby's progress bar. Initialize() colours it by its state (the two
// colours of _main's gradient), enlarges the current cell (_choosedSize) and a cell with a reward skin
// (_sizeWithContent, which wins) through _rect, dresses the hero model on it in the reward skin, shows
// the model's panel and poses the model.
// Fields: "_rect" (the cell's RectTransform), "_main" (its UiGradient), "_contentPanel" (object),
// "_content" (the hero model, a VoxelPortrait), "_completed", "_current", "_next" (GradientColor),
// "_sizeWithContent", "_choosedSize" (sizes), "_animator" (a HeroShopAnimator).

#include <optional>

#include "UI/LobbyProgressBar/CellInformation.h"
#include "UI/LobbyProgressBar/GradientColor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
class UiGradient;
}

namespace game {

class HeroShopAnimator;
class VoxelPortrait;

class Cell : public engine::Behaviour {
public:
    void Initialize(const CellInformation& information);

    // What the last Initialize chose: the gradient's colours, and the cell's size when it was changed.
    const GradientColor& Colors() const { return _colors; }
    const std::optional<engine::Vector2>& Size() const { return _size; }

    void Reflect(engine::Fields& fields) override;

private:
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::UiGradient> _main;
    engine::Ref<engine::GameObject> _contentPanel;
    engine::Ref<VoxelPortrait> _content;
    GradientColor _completed;
    GradientColor _current;
    GradientColor _next;
    engine::Vector2 _sizeWithContent;
    engine::Vector2 _choosedSize;
    engine::Ref<HeroShopAnimator> _animator;

    GradientColor _colors;
    std::optional<engine::Vector2> _size;
};

}  // namespace game
