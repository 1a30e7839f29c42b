#pragma once
// EnterNicknamePanel: asks a new player for a chat nickname: on its first frame it shows _panel when
// no nickname has been saved yet.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class EnterNicknamePanel : public engine::Behaviour {
public:
    void Show();
    void Hide();
    bool IsShown() const;

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> _panel;
};

}  // namespace game
