#pragma once
// ExternalBrowser: opens a web link in the player's browser.
//
// Only http:// and https:// links without spaces or control characters are opened; anything else
// is refused and logged (a link from content must not start a program or name a local file). The
// default opener only logs the link ("Open link: <url>"), which is what headless runs and tests do;
// the windowed game installs SpawnDesktopOpener(), which starts the desktop's opener (xdg-open)
// with the link as its single argument, never through a shell, and does not wait for it.
// Main thread only.

#include <functional>
#include <string>

namespace engine {

class ExternalBrowser {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // True when the link was handed to the opener and it accepted it.
    static bool Open(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);

    // Null restores the logging opener.
    static void SetOpener(Opener opener);
    static bool SpawnDesktopOpener(const std::string& url);
};

}  // namespace engine
