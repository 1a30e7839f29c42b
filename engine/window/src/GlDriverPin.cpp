#include "GlDriverPin.h"

#if defined(__SANITIZE_ADDRESS__)
#define PEAKRUN_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PEAKRUN_LEAK_CHECKED 1
#endif
#endif

#ifdef PEAKRUN_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>
#endif

namespace engine {

void PinGlDriverForLeakChecks() {
#ifdef PEAKRUN_LEAK_CHECKED
    // Mesa's drivers live in a "dri" folder (swrast_dri.so, iris_dri.so, ...). Reopening a loaded
    // object with RTLD_NOLOAD | RTLD_NODELETE loads nothing new; it marks the object so that no
    // later dlclose unmaps it. The extra reference is never closed on purpose. The names are
    // gathered first: dlopen must not run inside dl_iterate_phdr, which holds the loader's lock.
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "/dri/") != nullptr) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

}  // namespace engine
