/*
 * Loads the bots' lists from the asset's fields and swaps in one language's names and phrases on
 * request.
 */
#include "NPC/AllNPCInformation.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void AllNPCInformation::Reflect(engine::Fields& fields) {
    fields.Field("Names", Names);
    fields.Field("Skins", Skins);
    fields.Field("Phrases", Phrases);
    fields.Field("Languages", Languages);
}

void NPCLanguageLists::Reflect(engine::Fields& fields) {
    fields.Field("Language", Language);
    fields.Field("Names", Names);
    fields.Field("Phrases", Phrases);
}

// The first entry whose Language matches exactly wins, case included.
void AllNPCInformation::UseLanguage(const std::string& language) {
    for (const NPCLanguageLists& lists : Languages) {
        if (lists.Language == language) {
            // Copies the entries alone, leaving the rest of Names as it was; Skins serves every
            // language.
            Names.List = lists.Names.List;
            Phrases.List = lists.Phrases.List;
            return;
        }
    }
}

PEAKRUN_REGISTER_DATA_ASSET(AllNPCInformation);

}  // namespace game
