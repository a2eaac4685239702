#pragma once

#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "platform/engine/backend/rasterizer.h"
#include "platform/sdl/sdl_handles.h"

namespace Platform::Sdl {

/// One font file. It is measured at one large size without hinting, so a text breaks alike in every window.
class Font {
public:
    explicit Font(const std::string& file);

    /// False for a character that the font has no shape for, or draws as nothing. Such a one is left out: it takes
    /// no room, and its shape is empty.
    bool Draws(char32_t character);
    Engine::GlyphBitmap Rasterize(char32_t character, int fontSize, int outline);
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);

private:
    using Face = Owned<TTF_Font, TTF_CloseFont>;

    /// Keeps SDL2_ttf started.
    struct Library {
        Library();
        Library(const Library&) = delete;
        ~Library();
    };

    static Face Open(const std::string& file);
    Engine::GlyphBitmap Render(char32_t character, int outline);

    Library _library;
    Face _measured;
    Face _drawn;
    std::map<char32_t, bool> _drawable;
    std::map<char32_t, float> _advances;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

} // namespace Platform::Sdl
