#pragma once
// HouseAdvertScreen: draws the simulated network's house advert over everything: a tip or a look at
// another level, the seconds left and a close button. It follows engine::AdsSdk::Showing() each frame
// (frames run while the game is paused) and the close button ends the advert early.
// Lives under the advertising facade's object, so it survives scene loads with it.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class HouseAdvertScreen : public engine::Behaviour {
public:
    void OnClose();

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _screen;
    engine::Ref<engine::Text> _tip;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Button> _close;
    // Phrase names, one per advert in turn.
    std::vector<std::string> _tips;
    // Picture colours, one per advert in turn (a glimpse of another level's palette).
    std::vector<engine::Color> _pictures;
    int _shownNumber = 0;
    int _shownSeconds = -1;
};

}  // namespace game
