#pragma once
// SceneNPC: the root component of the bot template. A bot is created hidden (its _container inactive)
// and comes alive when the factory releases it through Initialize.
//
// The nickname label, the skin renderer, the phrase generator and the navigation agent join this
// component with the bots' navigation and chat; today Initialize shows the bot's body and records its
// identity and goal.

#include <string>

#include "NPC/NPCInformation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace game {

class SceneNPC : public engine::Behaviour {
public:
    // Gives the bot its identity and the point to run to, and shows its body.
    void Initialize(const NPCInformation& information, engine::Vector3 finishMovementPoint);

    bool IsInitialized() const { return _initialized; }
    const std::string& NickName() const { return _nickName; }
    engine::Vector3 FinishMovementPoint() const { return _finishMovementPoint; }

    void Reflect(engine::Fields& fields) override;

private:
    // Holds the bot's visible parts; inactive in the template until the bot is initialised.
    engine::Ref<engine::GameObject> _container;

    bool _initialized = false;
    std::string _nickName;
    engine::Vector3 _finishMovementPoint;
};

}  // namespace game
