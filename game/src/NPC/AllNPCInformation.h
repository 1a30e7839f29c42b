#pragma once
// AllNPCInformation: the bots' nicknames, skins and chat phrases (one data asset per game). Each list
// hands out its entries in turn, with a cursor shared by every user for the whole run. Names and
// phrases come in the game's languages (see UseLanguage).

#include <memory>
#include <string>
#include <vector>

#include "Hero/SkinsScriptableObject.h"
#include "StaticData/GetNextStringList.h"
#include "engine/core/DataAsset.h"

namespace game {

// The nicknames and phrases for one language of the game ("ru", "en", "tr").
struct NPCLanguageLists {
    std::string Language;
    GetNextStringList Names;
    GetNextStringList Phrases;

    void Reflect(engine::Fields& fields);
};

class AllNPCInformation : public engine::DataAsset {
public:
    GetNextStringList Names;
    // The skin catalogue (the hero's); bots take its materials in turn.
    std::shared_ptr<SkinsScriptableObject> Skins;
    // Handed to the phrase service at start-up.
    GetNextStringList Phrases;
    // Other languages' lists; UseLanguage puts one in place of Names and Phrases.
    std::vector<NPCLanguageLists> Languages;

    // Makes `language`'s lists the ones handed out, when the asset has them (else the lists stay).
    // Called once at start-up, before anyone draws from them.
    void UseLanguage(const std::string& language);

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game
