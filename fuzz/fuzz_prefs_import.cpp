// A `prefs import` file, imported into an empty in-memory store. An import that fails must leave the
// store as it was; one that succeeds must export back to a file that imports again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Web/PrefsTransfer.h"
#include "engine/prefs/PlayerPrefs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    engine::PlayerPrefs::OpenInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string exported = fuzz::ScratchDir() + "/export.json";
    engine::PlayerPrefs::DeleteAll();
    std::string error;
    if (!game::ImportPrefsText(std::string(fuzz::AsText(data, size)), "fuzz.json", error)) {
        if (!engine::PlayerPrefs::Keys().empty()) {
            fuzz::Fail("a refused import changed the store");
        }
        return 0;
    }
    const std::size_t keys = engine::PlayerPrefs::Keys().size();
    if (!game::ExportPrefs(exported, error)) {
        return 0;
    }
    engine::PlayerPrefs::DeleteAll();
    if (!game::ImportPrefs(exported, error) || engine::PlayerPrefs::Keys().size() != keys) {
        fuzz::Fail("an exported save does not import back");
    }
    return 0;
}
