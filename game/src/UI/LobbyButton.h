#pragma once
// LobbyButton: one level on the lobby's list. Initialize() sets it up from the level's description:
// picture, translated name, and the advert and gem locks while the level is not paid for
// (LobbyLevelList::Locks). Clicking it enters the level (build index = level number + 1).
// Fields: "_image" (Image), "_levelNumberText" (Text), "_button" (Button), "_openForAds",
// "_openForGems" (the OpenLevelButton locks laid over it), "_animator", "_animationKey" (not driven).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class OpenLevelButton;

class LobbyButton : public engine::Behaviour {
public:
    ~LobbyButton() override;

    // `showAnimation` has no effect.
    void Initialize(int levelNumber, bool interactable, bool forAds, bool forGems, int gemsCount, bool showAnimation,
                    const std::string& sprite, const std::string& name);
    // Unlocks the button: both locks hidden, the level button interactable.
    void OpenLevel();
    void OnButtonClick();

    int GemsCost() const { return _gemsCost; }
    int LevelNumber() const { return _levelNumber; }
    engine::Button* GetButton() const { return _button.Get(); }

    void Reflect(engine::Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    void StopListening();

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _levelNumberText;
    engine::Ref<engine::Button> _button;
    engine::Ref<OpenLevelButton> _openForAds;
    engine::Ref<OpenLevelButton> _openForGems;
    engine::Ref<engine::Animator> _animator;
    std::string _animationKey = "Open";
    int _gemsCost = 0;
    int _levelNumber = 0;
    engine::Button* _listening = nullptr;
};

}  // namespace game
