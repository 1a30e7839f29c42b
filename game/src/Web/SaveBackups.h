#pragma once
// SaveBackups: copies of saved data that the game could not read, or is about to replace, kept beside
// the preferences file so that nothing the player had is ever lost without a copy.
//
// Keep(name, text) writes <data dir>/<name>-backup-YYYYMMDD-HHMMSS<extension> (with "-2", "-3", ... when
// that name is taken), unless a backup of the same name already holds exactly `text`: identical copies
// are not written twice. Afterwards only the newest MaxPerName backups of that name are left. When the
// preferences store runs in memory (or the file cannot be written) the copy goes under the preferences
// key "<name>.backup-YYYYMMDD-HHMMSS" instead, deduplicated and pruned the same way.
//
// Main thread only, like the preferences store.

#include <optional>
#include <string>

namespace game {

class SaveBackups {
public:
    static constexpr int MaxPerName = 5;

    // Returns where the copy is, for the log line ("the file /path/..." or "the preferences key ...").
    static std::string Keep(const std::string& name, const std::string& text,
                            const std::string& extension = ".json");
    // The same, as a file only: nullopt when the store runs in memory or no file can be written (for a
    // copy that must survive the store's own content being replaced).
    static std::optional<std::string> KeepFile(const std::string& name, const std::string& text,
                                               const std::string& extension = ".json");
};

}  // namespace game
