#pragma once
// Cell: one level's cell on the lobby's progress bar. Initialize() colours it by its state, enlarges
// the current cell (_choosedSize) and a cell with a reward skin (_sizeWithContent, which wins), puts
// the reward skin on the hero model and poses the model.

#include <optional>

#include "UI/LobbyProgressBar/CellInformation.h"
#include "UI/LobbyProgressBar/GradientColor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class HeroShopAnimator;

class Cell : public engine::Behaviour {
public:
    void Initialize(const CellInformation& information);

    // What the last Initialize chose: the gradient's colours, and the cell's size when it was changed.
    const GradientColor& Colors() const { return _colors; }
    const std::optional<engine::Vector2>& Size() const { return _size; }

    void Reflect(engine::Fields& fields) override;

private:
    engine::Ref<engine::GameObject> _contentPanel;
    engine::Ref<engine::SkinnedMeshRenderer> _content;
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
