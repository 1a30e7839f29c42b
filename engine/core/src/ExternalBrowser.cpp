/*
 * Checks links and hands them to a replaceable opener. Open validates first, then calls whatever
 * SetOpener installed; with none installed it only logs the link and reports success.
 * SpawnDesktopOpener is an opener that starts xdg-open as a separate process.
 */
#include "engine/core/ExternalBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/Debug.h"

extern char** environ;

namespace engine {

namespace {

ExternalBrowser::Opener& CurrentOpener() {
    static ExternalBrowser::Opener opener;
    return opener;
}

}  // namespace

// The scheme must be a lower-case prefix; spaces, control characters and DEL are refused, and so
// is a URL longer than 2048 bytes.
bool ExternalBrowser::IsOpenableUrl(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.size() > 2048) {
        return false;
    }
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

void ExternalBrowser::SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}

bool ExternalBrowser::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogError("Open link: refused \"" + url + "\" (only http and https links are opened)");
        return false;
    }
    if (CurrentOpener()) {
        return CurrentOpener()(url);
    }
    Debug::Log("Open link: " + url);
    return true;
}

bool ExternalBrowser::SpawnDesktopOpener(const std::string& url) {
    // argv needs writable char pointers, hence the local string copies. No shell is involved: the
    // URL arrives as one argument.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted. Zero means the
    // process started, not that a page opened.
    if (error != 0) {
        Debug::LogError("Open link: cannot start xdg-open for " + url + ": " + std::strerror(error));
        return false;
    }
    Debug::Log("Open link: " + url);
    // Reap the opener when it ends, without holding up the game.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace engine
