#pragma once
// ShopGemsText: the gem balance shown in the lobby and the shops, kept up to date from the balance's
// change event. Field: "_text".

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class ShopGemsText : public engine::Behaviour {
public:
    ~ShopGemsText() override;

    void OnGemsCountChange(int count);

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    engine::Ref<engine::Text> _text;
    bool _subscribed = false;
};

}  // namespace game
