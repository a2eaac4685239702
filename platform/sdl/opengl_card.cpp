#include "platform/sdl/opengl_card.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

#include <SDL.h>
#include <SDL_opengl.h>

namespace Platform::Sdl {
namespace {

// Mesa's query of the renderer behind the current context, through GLX.
using QueryRenderer = int (*)(int attribute, unsigned int* value);
constexpr int RendererVendorId = 0x8183;
constexpr int RendererVideoMemoryMegabytes = 0x8187;
// What a renderer without a card of its own, as one that draws in software, gives for its maker.
constexpr unsigned UnknownVendor = 0xFFFFFFFF;

// NVIDIA's extension.
constexpr GLenum DedicatedVideoMemoryKilobytes = 0x9047;

using GetString = const GLubyte*(APIENTRY*)(GLenum);
using GetIntegers = void(APIENTRY*)(GLenum, GLint*);

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

int AsInt(unsigned value) {
    return static_cast<int>(std::min<unsigned>(value, INT_MAX));
}

// The query is asked only of Mesa's own contexts, which have had it for long, and only through GLX.
bool IsMesaThroughGlx() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return false;
    const auto getString = Find<GetString>("glGetString");
    const auto* version = getString ? reinterpret_cast<const char*>(getString(GL_VERSION)) : nullptr;
    return version && std::strstr(version, "Mesa");
}

} // namespace

Engine::GraphicsCard WithWhatOpenGlTells(Engine::GraphicsCard card) {
    if (!SDL_GL_GetCurrentContext()) return card;
    if (const auto query = IsMesaThroughGlx() ? Find<QueryRenderer>("glXQueryCurrentRendererIntegerMESA") : nullptr) {
        unsigned value = 0;
        if (query(RendererVendorId, &value) && value != UnknownVendor) card.VendorId = AsInt(value);
        if (query(RendererVideoMemoryMegabytes, &value)) card.MemoryMegabytes = AsInt(value);
    } else if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) {
        GLint kilobytes = 0;
        if (const auto getIntegers = Find<GetIntegers>("glGetIntegerv"))
            getIntegers(DedicatedVideoMemoryKilobytes, &kilobytes);
        card.MemoryMegabytes = std::max(kilobytes, 0) / 1024;
    }
    return card;
}

} // namespace Platform::Sdl
