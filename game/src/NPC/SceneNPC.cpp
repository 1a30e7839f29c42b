/*
 * Brings a waiting bot to life and reports what it is doing. Initialize hands the released bot's
 * name, skin and finish point to the parts wired up through Reflect, then marks it initialized.
 * State works its answer out afresh on each call from that mark, the root object's active flag and
 * the agent, so no state value has to be kept in step.
 */
#include "NPC/SceneNPC.h"

#include "Data/PlayerText.h"
#include "NPC/NPCNavMeshAgent.h"
#include "NPC/NPCPhrasesGenerator.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"

namespace game {

void SceneNPC::Reflect(engine::Fields& fields) {
    fields.Field("_npcPhrases", _npcPhrases);
    fields.Field("_nickName", _nickName);
    fields.Field("_skin", _skin);
    fields.Field("_container", _container);
    fields.Field("_agent", _agent);
}

// Every part is optional: an empty reference skips its step and the rest still run. Nothing stops
// a second call, which would repeat all the steps with the new values.
void SceneNPC::Initialize(const NPCInformation& information, engine::Vector3 finishMovementPoint) {
    _name = information.Name;
    _finishMovementPoint = finishMovementPoint;
    if (NPCPhrasesGenerator* phrases = _npcPhrases.Get()) {
        phrases->Initialize(information.Name);
    }
    if (engine::Text* label = _nickName.Get()) {
        // Names come from the game's own lists; escaped all the same, so a name never recolours its label.
        label->SetText(PlayerText::EscapeRichText(information.Name));
    }
    // A bot without a skin in its information keeps the material the template already has.
    if (engine::SkinnedMeshRenderer* skin = _skin.Get(); skin != nullptr && information.Skin != nullptr) {
        skin->SetMaterial(information.Skin);
    }
    if (engine::GameObject* container = _container.Get()) {
        container->SetActive(true);
    }
    // The run starts only after the container has been switched on, so whatever sits under it is
    // already active when the agent gets its target.
    if (NPCNavMeshAgent* agent = _agent.Get()) {
        agent->Initialize(finishMovementPoint);
    }
    _initialized = true;
}

NPCNavMeshAgent* SceneNPC::Agent() const {
    return _agent.Get();
}

// The first matching check wins, so the order matters: a bot that is both on a link and stopped
// reports "on a link". Without an agent, a released and active bot reports "walking".
std::string_view SceneNPC::State() const {
    if (!_initialized) {
        return "waiting";
    }
    // This tests the root object's own flag, not _container, which is what hides a bot before its
    // release.
    if (!GetGameObject().ActiveSelf()) {
        return "finished";
    }
    const NPCNavMeshAgent* agent = _agent.Get();
    if (agent != nullptr && agent->Agent() != nullptr && agent->Agent()->IsOnOffMeshLink()) {
        return "on a link";
    }
    if (agent != nullptr && agent->IsStopped()) {
        return "stopped";
    }
    return "walking";
}

PEAKRUN_REGISTER_COMPONENT(SceneNPC);

}  // namespace game
