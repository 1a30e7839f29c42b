#pragma once
// GemsAnimationSpawner: flies one gem icon to the HUD's counter for every gem added to the balance.
// On SaveLoadSystem::GemsAdded(count) it creates `count` copies of _template under _parent (none for
// zero or less, that is when gems are spent; at most MaxIconsPerGrant for a large grant, whose full
// balance the counter shows at the first arrival anyway) and raises GemArrived, then logs
// "gem arrived", each time one of them reaches the counter.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class GemsAnimationSpawner : public engine::Behaviour {
public:
    static constexpr int MaxIconsPerGrant = 100;

    engine::Event<>& GemArrived() { return _gemArrived; }
    // Icons created and not yet arrived.
    int IconsInFlight() const { return _inFlight; }

    void OnGemsAdded(int count);

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnIconArrived();

    std::shared_ptr<engine::ObjectTemplate> _template;
    engine::Ref<engine::RectTransform> _parent;
    int _inFlight = 0;
    engine::Event<> _gemArrived;
};

}  // namespace game
