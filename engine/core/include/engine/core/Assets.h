#pragma once
// Assets: where the game's content lives on disk. The root is set once at start-up (from the command
// line, $PEAKRUN_ASSETS, or the folder beside the executable) and every content path is relative to it.
//
// Content made at build time (the synthesised sounds) lives in a second, generated root with the same
// layout: "<build tree>/generated-assets" beside the executables, or "<prefix>/share/peakrun/
// generated-assets" in an installed game. FindContentFile looks there first, then in the main root.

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

    // The generated root: $PEAKRUN_GENERATED_ASSETS, else "generated-assets" found from the
    // executable's folder as the main root is (the build tree, or <prefix>/share/peakrun in an
    // installed game); "" when none exists. Found once and cached; SetGeneratedRoot replaces it (tests, tools).
    static const std::string& GeneratedRoot();
    static void SetGeneratedRoot(std::string root);
    // The full path of a content file: in the generated root when it is there, else in the main root.
    // False with `error` set for a path that leaves the content folders or a file found in neither.
    static bool FindContentFile(const std::string& relativePath, std::string& path, std::string& error);
};

}  // namespace engine
