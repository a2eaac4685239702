#include "platform/sdl/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <string_view>

#include <dlfcn.h>
#include <link.h>

/// D-Bus keeps its connection to the session bus, which SDL opens, for the whole run and never frees it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace Platform::Sdl {

void KeepGraphicsDriversForTheLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
    // What a driver still holds when its loader unloads it at shutdown would count as lost, and have no owner's name.
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            const std::string_view name = library->dlpi_name;
            if (name.find("/dri/") != std::string_view::npos && name.ends_with("_dri.so")) {
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

} // namespace Platform::Sdl
