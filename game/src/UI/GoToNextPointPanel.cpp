/*
 * Sets the offer panel's visibility from the saved death count when the hero reports a transfer.
 * The hero is looked up once, in Awake, so the factory must hold the current one by then;
 * otherwise no handler is added.
 */
#include "UI/GoToNextPointPanel.h"

#include "Hero/Hero.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/SaveLoadSystem.h"
#include "UI/GoToNextPointButton.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void GoToNextPointPanel::Reflect(engine::Fields& fields) {
    fields.Field("_countToShow", _countToShow);
    fields.Field("_panel", _panel);
    fields.Field("_button", _button);
}

void GoToNextPointPanel::Awake() {
    if (IGameFactory* factory = AllServices::Container().Single<IGameFactory>()) {
        _hero = factory->CurrentHero();
    }
    if (Hero* hero = _hero.Get()) {
        hero->HeroTransfered().Add(this, &GoToNextPointPanel::TryShowPanel);
    }
}

void GoToNextPointPanel::OnDestroy() {
    // Uses the handle stored in Awake instead of asking the factory again, so the removal goes to
    // the hero that received the handler.
    if (Hero* hero = _hero.Get()) {
        hero->HeroTransfered().Remove(this, &GoToNextPointPanel::TryShowPanel);
    }
}

void GoToNextPointPanel::TryShowPanel() {
    if (engine::GameObject* panel = _panel.Get()) {
        // With _countToShow at 3, a count of 2 hides the panel and a count of 3 shows it.
        panel->SetActive(SaveLoadSystem::DeathCount() >= _countToShow);
    }
}

PEAKRUN_REGISTER_COMPONENT(GoToNextPointPanel);

}  // namespace game
