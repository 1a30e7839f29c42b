#pragma once
// GemsCountText: a text element that shows the gem balance. Counters outside a level (lobby, shop)
// follow SaveLoadSystem::GemsCountChange at once; the level screen's counter (_isGameText) is moved
// on by its GemsPanel when a flying icon arrives. Every counter shows the balance on its first frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class GemsCountText : public engine::Behaviour {
public:
    void OnGemsCountChange(int count);
    // Shows the current balance.
    void UpdateText();

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> _text;
    bool _isGameText = false;
    bool _subscribed = false;
};

}  // namespace game
