/*
 * Builds one JSON object from the live bots and the chat log, and gives the state report the
 * function that makes it. Nothing is kept between calls: the factory and the log are looked up
 * afresh each time, and a missing one leaves its array empty.
 */
#include "Infrastructure/BotsStateSection.h"

#include <nlohmann/json.hpp>

#include <string>

#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/ChatText.h"
#include "NPC/SceneNPC.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"

namespace game {
namespace {

constexpr const char* Section = "bots";
constexpr std::size_t ChatLines = 10;

std::string BotsJson() {
    nlohmann::json bots = nlohmann::json::array();
    // Npcs() belongs to GameFactory and not to IGameFactory, hence the cast; another
    // implementation would give an empty list.
    const auto* factory = dynamic_cast<GameFactory*>(AllServices::Container().Single<IGameFactory>());
    if (factory != nullptr) {
        for (const engine::Ref<SceneNPC>& ref : factory->Npcs()) {
            const SceneNPC* npc = ref.Get();
            // The factory's references are weak: a destroyed bot reads as null and is left out, so
            // places in this array need not match the factory's indices.
            if (npc == nullptr) {
                continue;
            }
            const engine::Vector3 p = npc->GetTransform().Position();
            bots.push_back({{"nickname", npc->NickName()},
                            {"position", {p.x, p.y, p.z}},
                            {"state", std::string(npc->State())}});
        }
    }
    nlohmann::json chat = nlohmann::json::array();
    if (const ChatText* log = engine::Object::FindObjectOfType<ChatText>()) {
        for (const std::string& line : log->LastLines(ChatLines)) {
            chat.push_back(line);
        }
    }
    // Chat lines hold what players typed: replace rather than throw on anything the sanitiser missed.
    return nlohmann::json{{"bots", bots}, {"chat", chat}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void BotsStateSection::Add() {
    engine::StateReport::AddSection(Section, &BotsJson);
}

void BotsStateSection::Remove() {
    engine::StateReport::RemoveSection(Section);
}

}  // namespace game
