#pragma once
// Assets: where the game's content lives on disk. The root is set once at start-up (from the command
// line, $PEAKRUN_ASSETS, or the folder beside the executable) and every content path is relative to it.

#include <string>

namespace engine {

class Assets {
public:
    static void SetRoot(std::string root);
    static const std::string& Root();
    // "<root>/<relativePath>".
    static std::string PathOf(const std::string& relativePath);
    // The whole file, or false with `error` set ("cannot read <path>: <reason>").
    static bool ReadText(const std::string& relativePath, std::string& text, std::string& error);
    // The default root: $PEAKRUN_ASSETS, else "<dir of executable>/../assets" style lookups,
    // else "./assets".
    static std::string FindDefaultRoot(const char* argv0);
};

}  // namespace engine
