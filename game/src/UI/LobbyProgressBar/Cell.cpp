/*
 * Dresses one cell of the progress bar from a CellInformation: its state picks the gradient
 * colours, its content picks the portrait, and both can affect the size. Initialize first settles
 * colours and size in members and then applies them to whichever parts are assigned, so a cell
 * lacking some parts still works.
 */
#include "UI/LobbyProgressBar/Cell.h"

#include "UI/LobbyProgressBar/HeroShopAnimator.h"
#include "UI/VoxelPortrait.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGradient.h"

namespace game {

void Cell::Reflect(engine::Fields& fields) {
    fields.Field("_rect", _rect);
    fields.Field("_main", _main);
    fields.Field("_contentPanel", _contentPanel);
    fields.Field("_content", _content);
    fields.Field("_completed", _completed);
    fields.Field("_current", _current);
    fields.Field("_next", _next);
    fields.Field("_sizeWithContent", _sizeWithContent);
    fields.Field("_choosedSize", _choosedSize);
    fields.Field("_animator", _animator);
}

void Cell::Initialize(const CellInformation& information) {
    switch (information.State) {
        case State::Completed:
            _colors = _completed;
            break;
        case State::Current:
            _colors = _current;
            _size = _choosedSize;
            break;
        case State::Next:
            _colors = _next;
            break;
    }
    // Comes after the switch on purpose: a current cell that also has content ends up with
    // _sizeWithContent, not _choosedSize. Without content the content panel is left as it was.
    if (information.Content != nullptr) {
        _size = _sizeWithContent;
        if (VoxelPortrait* content = _content.Get()) {
            content->SetMaterial(information.Content);
        }
        if (engine::GameObject* panel = _contentPanel.Get()) {
            panel->SetActive(true);
        }
    }
    // A completed or next cell without content sets no size, so if none was set earlier the rect
    // keeps the one it has.
    if (_size.has_value()) {
        if (engine::RectTransform* rect = _rect.Get()) {
            rect->SetSizeDelta(*_size);
        }
    }
    if (engine::UiGradient* main = _main.Get()) {
        main->SetColors(_colors.Color1, _colors.Color2);
    }
    if (HeroShopAnimator* animator = _animator.Get()) {
        animator->SetAnimation(information.AnimationIndex);
    }
}

PEAKRUN_REGISTER_COMPONENT(Cell);

}  // namespace game
