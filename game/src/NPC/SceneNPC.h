#pragma once
// SceneNPC: the root component of the bot template. A bot is created hidden (its _container inactive)
// and comes alive when the factory releases it through Initialize: it starts speaking under its
// nickname, shows the nickname over its head, wears its skin, shows its body and runs for the finish.

#include <string>
#include <string_view>

#include "NPC/NPCInformation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class SkinnedMeshRenderer;
class Text;
}

namespace game {

class NPCNavMeshAgent;
class NPCPhrasesGenerator;

class SceneNPC : public engine::Behaviour {
public:
    void Initialize(const NPCInformation& information, engine::Vector3 finishMovementPoint);

    bool IsInitialized() const { return _initialized; }
    const std::string& NickName() const { return _name; }
    engine::Vector3 FinishMovementPoint() const { return _finishMovementPoint; }
    NPCNavMeshAgent* Agent() const;
    // "waiting" (not released yet), "walking", "stopped", "on a link" or "finished".
    std::string_view State() const;

    void Reflect(engine::Fields& fields) override;

private:
    engine::Ref<NPCPhrasesGenerator> _npcPhrases;
    engine::Ref<engine::Text> _nickName;
    engine::Ref<engine::SkinnedMeshRenderer> _skin;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<NPCNavMeshAgent> _agent;

    bool _initialized = false;
    std::string _name;
    engine::Vector3 _finishMovementPoint;
};

}  // namespace game
