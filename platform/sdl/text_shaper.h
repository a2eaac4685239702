#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/backend/rasterizer.h"

namespace Platform::Sdl {

/// Where the fonts lie. Those of the game come first; the others are opened only when a text first needs them.
struct FontFiles {
    std::string Heavy;
    std::string Bold;
    /// Of wide reach: the letters of the Latin, Greek and Cyrillic scripts that the game's fonts lack.
    std::string Fallback;
    /// Holds a font for each of many scripts, named by the script and the weight, and one for Latin of wider reach.
    std::string ScriptFolder;
    /// For Han, Kana and Hangul.
    std::string Ideographs;
    std::string Emoji;
};

/// Lays out a line as its scripts want it, with HarfBuzz, FreeType and ICU. The line is cut into runs of one script,
/// one direction and one font, ordered by the bidirectional algorithm, and each run is shaped on its own, with the
/// line around it as its context. A character's font is the first of these that has it: the weight's own, the one
/// made for its script, the fallback, the wide Latin one, the ideographs', the emoji's; an emoji that asks to be seen
/// as one goes to the emoji font first, and a mark or joiner stays with what it follows. What no font has is drawn
/// as the weight's font draws a missing glyph, so nothing is ever left out.
///
/// Each file is mapped once and shared by its shaping and its drawing, at every size. A file that cannot be read is
/// logged once and passed over.
class TextShaper {
public:
    explicit TextShaper(FontFiles files);
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;
    ~TextShaper();

    void Shape(Engine::FontWeight weight, std::u32string_view line, std::vector<Engine::ShapedGlyph>& glyphs);
    /// A glyph of `Shape`'s. An emoji's picture, drawn at a few sizes only, is scaled to the one asked for.
    Engine::GlyphBitmap Rasterize(std::uint16_t face, std::uint16_t id, int fontSize, int outline);

    /// The file of a font that `Shape` gave, and the number of the face within it.
    std::pair<std::string, int> FileOf(std::uint16_t face) const;
    /// The fonts opened so far.
    std::size_t OpenFaceCount() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Platform::Sdl
