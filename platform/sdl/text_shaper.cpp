/*
 * Turns a line of text into positioned glyphs, and draws such glyphs one at a time. `Shape` gives
 * each character a direction level, a script and a font, cuts the line into runs in which all
 * three agree, and has HarfBuzz shape the runs in visual order. The face number and glyph id it
 * reports are what `Rasterize` takes to draw with FreeType. Both use one table of faces that only
 * grows, so a number stays valid as long as the shaper lives. The working arrays are shared from
 * call to call, so calls on one shaper must not overlap.
 */
#include "platform/sdl/text_shaper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include "platform/core/text/unicode.h"
#include "platform/sdl/glyph_shapes.h"
#include "platform/sdl/sdl_handles.h"

namespace Platform::Sdl {

using Engine::Bitmap;
using Engine::FontWeight;
using Engine::GlyphBitmap;
using Engine::Pixel;
using Engine::ShapedGlyph;

namespace {

using FreeType = Owned<FT_LibraryRec_, FT_Done_FreeType>;
using FtFace = Owned<FT_FaceRec_, FT_Done_Face>;
using FtGlyph = Owned<FT_GlyphRec_, FT_Done_Glyph>;
using FtStroker = Owned<FT_StrokerRec_, FT_Stroker_Done>;
using Blob = Owned<hb_blob_t, hb_blob_destroy>;
using HbFace = Owned<hb_face_t, hb_face_destroy>;
using HbFont = Owned<hb_font_t, hb_font_destroy>;
using HbBuffer = Owned<hb_buffer_t, hb_buffer_destroy>;
using Bidi = Owned<UBiDi, ubidi_close>;

// Variation selectors: each follows a character and asks for its emoji or its text form.
constexpr char32_t EmojiLook = U'\uFE0F';
constexpr char32_t TextLook = U'\uFE0E';

/// The faces of the game's fonts come first, in this order.
enum GameFace : std::uint16_t { HeavyFace, BoldFace, FallbackFace };

/// The faces within the file of the ideographs.
constexpr int JapaneseIdeographs = 0;
constexpr int KoreanIdeographs = 1;

void Check(FT_Error error, std::string_view what) {
    if (error != 0) throw std::runtime_error(fmt::format("{}: FreeType error {}", what, error));
}

bool HasProperty(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

bool IsNeutral(UScriptCode script) {
    return script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
}

/// Whether the character is to be seen as an emoji, as it is by itself or as the selector after it asks.
bool WantsEmoji(char32_t character, char32_t next) {
    // The text selector overrules a character that is an emoji by default.
    if (next == TextLook) return false;
    if (HasProperty(character, UCHAR_EMOJI_PRESENTATION) || HasProperty(character, UCHAR_REGIONAL_INDICATOR)) {
        return true;
    }
    // The heart U+2764 is text by default and needs the selector. Digits have the emoji property
    // as well, so that property alone is not enough.
    return next == EmojiLook && HasProperty(character, UCHAR_EMOJI);
}

hb_script_t HarfBuzzScript(UScriptCode script) {
    // The short name is the four-letter script code, such as "Latn", which HarfBuzz understands;
    // -1 says that the string ends with a zero.
    return hb_script_from_string(uscript_getShortName(script), -1);
}

Bitmap BlankPicture() {
    // Stands for a glyph without ink, such as a space, so that no bitmap of size zero is made.
    return Bitmap({1, 1});
}

/// Alpha coverage as white, as the game's glyphs are.
GlyphBitmap FromCoverage(const FT_Bitmap& bitmap, int left, int top) {
    if (bitmap.width == 0 || bitmap.rows == 0) return {BlankPicture()};
    Bitmap shape({static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)});
    for (int y = 0; y < shape.Height(); ++y) {
        const unsigned char* from = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        auto to = shape.Row(y);
        // Colours are premultiplied, so white at coverage 128 is 128 in all four channels.
        for (int x = 0; x < shape.Width(); ++x) to[x] = {from[x], from[x], from[x], from[x]};
    }
    // FreeType gives the distance from the pen to the picture's left edge; the bitmap wants the
    // pen's place within the picture, hence the sign. A glyph that starts 2 pixels right of the
    // pen has an origin of -2.
    return {std::move(shape), {-left, top}};
}

/// FreeType's colour pictures are premultiplied already, in the order blue, green, red.
Bitmap FromColour(const FT_Bitmap& bitmap) {
    if (bitmap.width == 0 || bitmap.rows == 0) return BlankPicture();
    Bitmap shape({static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)});
    for (int y = 0; y < shape.Height(); ++y) {
        const unsigned char* from = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        auto to = shape.Row(y);
        for (int x = 0; x < shape.Width(); ++x, from += 4) to[x] = {from[2], from[1], from[0], from[3]};
    }
    return shape;
}

/// Each pixel of the result averages the part of the picture that it covers, whether that is larger or smaller.
Bitmap Resampled(const Bitmap& picture, Engine::PixelSize size) {
    // Columns and rows are weighed separately, which needs far fewer steps than visiting the whole
    // covered area for each pixel. Halving 4 pixels to 2, the first takes sources 0 and 1 with
    // weight 1 each. Doubling 2 to 4, the second is centred on 0.75 and reaches from 0.25 to 1.25,
    // so it takes 0.75 of source 0 and 0.25 of source 1.
    const auto weightsAlong = [](int from, int to) {
        // For each pixel of the result, the source pixels it covers and by how much.
        std::vector<std::vector<std::pair<int, float>>> weights(static_cast<std::size_t>(to));
        const double ratio = static_cast<double>(from) / to;
        for (int index = 0; index < to; ++index) {
            const double begin = index * ratio;
            const double end = std::max(begin + 1e-9, (index + 1) * ratio);
            const double centre = (begin + end) / 2;
            // Enlarging, a pixel is shared between the two nearest.
            const double reach = std::max(0.5, (end - begin) / 2);
            for (int source = std::max(0, static_cast<int>(std::floor(centre - reach)));
                 source < std::min(from, static_cast<int>(std::ceil(centre + reach))); ++source) {
                const double covered =
                    std::min<double>(source + 1, centre + reach) - std::max<double>(source, centre - reach);
                if (covered > 0)
                    weights[static_cast<std::size_t>(index)].emplace_back(source, static_cast<float>(covered));
            }
        }
        return weights;
    };
    const auto columns = weightsAlong(picture.Width(), size.Width);
    const auto rows = weightsAlong(picture.Height(), size.Height);

    Bitmap result(size);
    // One sum per source column and channel: the rows are blended into this line first, and the
    // line is then blended across.
    std::vector<std::array<float, 4>> line(static_cast<std::size_t>(picture.Width()));
    for (int y = 0; y < size.Height; ++y) {
        std::ranges::fill(line, std::array<float, 4>{});
        float rowTotal = 0;
        for (const auto& [source, weight] : rows[static_cast<std::size_t>(y)]) {
            const auto from = picture.Row(source);
            for (int x = 0; x < picture.Width(); ++x) {
                auto& sum = line[static_cast<std::size_t>(x)];
                sum[0] += from[x].R * weight;
                sum[1] += from[x].G * weight;
                sum[2] += from[x].B * weight;
                sum[3] += from[x].A * weight;
            }
            rowTotal += weight;
        }
        auto to = result.Row(y);
        for (int x = 0; x < size.Width; ++x) {
            std::array<float, 4> sum{};
            float total = 0;
            for (const auto& [source, weight] : columns[static_cast<std::size_t>(x)]) {
                for (std::size_t channel = 0; channel < 4; ++channel) {
                    sum[channel] += line[static_cast<std::size_t>(source)][channel] * weight;
                }
                total += weight;
            }
            const auto channel = [&](std::size_t index) {
                // Weights do not always add up to 1: doubling 2 pixels to 4, the first reaches
                // past the edge and has only 0.75. Dividing by both totals keeps edges from
                // darkening. Averaging is right only because the colours are premultiplied.
                return static_cast<std::uint8_t>(std::clamp(std::lround(sum[index] / (total * rowTotal)), 0L, 255L));
            };
            to[x] = {channel(0), channel(1), channel(2), channel(3)};
        }
    }
    return result;
}

/// The picture's alpha in white, widened by `radius` pixels on every side.
GlyphBitmap Silhouette(const GlyphBitmap& glyph, int radius) {
    // Each result pixel takes the strongest alpha within a disc of `radius` around it. With a
    // radius of 2, a single opaque pixel grows into a 5 x 5 picture whose corners stay empty, as 2
    // * 2 + 2 * 2 is more than 4. The work grows with the square of the radius.
    const Bitmap& from = glyph.Shape;
    Bitmap shape({from.Width() + 2 * radius, from.Height() + 2 * radius});
    for (int y = 0; y < shape.Height(); ++y) {
        auto to = shape.Row(y);
        for (int x = 0; x < shape.Width(); ++x) {
            std::uint8_t alpha = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                // The result is larger by `radius` at the top and left, so its pixel (radius,
                // radius) lies over the source's (0, 0).
                const int sourceY = y - radius + dy;
                if (sourceY < 0 || sourceY >= from.Height()) continue;
                const auto row = from.Row(sourceY);
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sourceX = x - radius + dx;
                    if (sourceX < 0 || sourceX >= from.Width() || dx * dx + dy * dy > radius * radius) continue;
                    alpha = std::max(alpha, row[sourceX].A);
                }
            }
            to[x] = {alpha, alpha, alpha, alpha};
        }
    }
    // The added margin moves the pen's place right and down by as much.
    return {std::move(shape), {glyph.Origin.X + radius, glyph.Origin.Y + radius}};
}

} // namespace

struct TextShaper::Parts {
    // One font within one file, listed before it is opened. `Drawing` reads the bytes in `Data`
    // without a copy, so it must go first; being declared later, it is destroyed earlier.
    struct Face {
        std::string File;
        int Index = 0;
        // Set by the first attempt to open the font, whatever comes of it, so a broken file is
        // neither read nor reported again.
        bool IsTried = false;
        bool IsBroken = false;
        Blob Data;
        HbFace Shaping;
        HbFont Font;
        FtFace Drawing;
        // The font's units per em, by which HarfBuzz's positions are divided to become fractions
        // of the font size.
        float Units = 1;
        bool IsColour = false;
    };

    explicit Parts(FontFiles files) : Files(std::move(files)) {
        // Gives the three files the numbers 0, 1 and 2 that `GameFace` names, which relies on
        // their paths being different: a repeated path would get the number it already has.
        // Nothing is opened yet.
        for (const std::string* file : {&Files.Heavy, &Files.Bold, &Files.Fallback}) FaceOf(*file, 0);
    }

    std::uint16_t FaceOf(const std::string& file, int index) {
        // The next free number goes in only if the pair of file and index is new; a known pair
        // keeps its number.
        const auto [known, isNew] = FaceIds.try_emplace({file, index}, static_cast<std::uint16_t>(Faces.size()));
        if (isNew) {
            if (Faces.size() > UINT16_MAX) throw std::length_error("Too many fonts");
            Faces.push_back(std::make_unique<Face>());
            Faces.back()->File = file;
            Faces.back()->Index = index;
        }
        return known->second;
    }

    /// Opens the font for shaping the first time it is asked for. One that cannot be read is passed over.
    Face* Usable(std::uint16_t id) {
        Face& face = *Faces.at(id);
        // Marks the face as tried and tells in the same step whether it had been, so everything
        // below runs once per face.
        if (std::exchange(face.IsTried, true)) return face.IsBroken ? nullptr : &face;
        // Only a file is read: a pipe in its place would hold the game until something wrote to it, and a device
        // would be read without end.
        std::error_code error;
        if (std::filesystem::is_regular_file(face.File, error))
            face.Data.reset(hb_blob_create_from_file_or_fail(face.File.c_str()));
        if (face.Data) face.Shaping.reset(hb_face_create(face.Data.get(), static_cast<unsigned>(face.Index)));
        // HarfBuzz does not fail on data that is no font; it makes a face without glyphs, which is
        // what the count reveals.
        if (!face.Data || hb_face_get_glyph_count(face.Shaping.get()) == 0) {
            fmt::print(stderr, "The font {} cannot be read; texts are drawn without it.\n", face.File);
            face.IsBroken = true;
            face.Shaping.reset();
            face.Data.reset();
            return nullptr;
        }
        face.Font.reset(hb_font_create(face.Shaping.get()));
        const unsigned units = hb_face_get_upem(face.Shaping.get());
        // With the scale equal to the units per em, positions come out in the font's own units: an
        // advance of 600 in a font of 1000 units later becomes 0.6.
        hb_font_set_scale(face.Font.get(), static_cast<int>(units), static_cast<int>(units));
        face.Units = static_cast<float>(units);
        // Decides whether `Rasterize` takes the path for fonts that hold pictures, and is passed
        // on with each shaped glyph.
        face.IsColour = hb_ot_color_has_png(face.Shaping.get()) != 0;
        return &face;
    }

    // Opens the font if need be. A font that cannot be read has no characters, so the search for a
    // font simply moves on.
    bool Has(std::uint16_t id, char32_t character) {
        Face* face = Usable(id);
        hb_codepoint_t glyph = 0;
        return face != nullptr && hb_font_get_nominal_glyph(face->Font.get(), character, &glyph) != 0;
    }

    /// The drawing half shares the bytes that shaping mapped.
    FT_Face Drawn(std::uint16_t id) {
        Face* face = Usable(id);
        if (face == nullptr) throw std::invalid_argument(fmt::format("No font has the number {}", id));
        // FreeType opens a font only when one of its glyphs is first drawn; looking up characters
        // and shaping do without it.
        if (!face->Drawing) {
            unsigned length = 0;
            const char* data = hb_blob_get_data(face->Data.get(), &length);
            FT_Face drawn = nullptr;
            Check(FT_New_Memory_Face(Library.get(), reinterpret_cast<const FT_Byte*>(data),
                                     static_cast<FT_Long>(length), face->Index, &drawn),
                  "Cannot open the font " + face->File);
            face->Drawing.reset(drawn);
        }
        return face->Drawing.get();
    }

    /// The font made for a script, if there is one: by the names of the script folder, its sans serif preferred,
    /// bold preferred.
    std::optional<std::uint16_t> ScriptFace(UScriptCode script) {
        const auto known = ScriptFaces.find(script);
        // An empty answer is remembered too, so the folder is not searched again for a script that
        // has no font.
        if (known != ScriptFaces.end()) return known->second;
        std::optional<std::uint16_t> face;
        switch (script) {
            case USCRIPT_HAN:
            case USCRIPT_HIRAGANA:
            case USCRIPT_KATAKANA:
            case USCRIPT_BOPOMOFO: face = FaceOf(Files.Ideographs, JapaneseIdeographs); break;
            case USCRIPT_HANGUL: face = FaceOf(Files.Ideographs, KoreanIdeographs); break;
            case USCRIPT_COMMON:
            case USCRIPT_INHERITED:
            case USCRIPT_LATIN:
            case USCRIPT_GREEK:
            // These scripts have no font of their own here; `FontFor` goes on to the fallbacks if
            // the weight's font lacks the character.
            case USCRIPT_CYRILLIC: break;
            default: face = FolderFace(script);
        }
        return ScriptFaces[script] = face;
    }

    std::optional<std::uint16_t> FolderFace(UScriptCode script) {
        // The name has underscores where the file names have nothing: "Old_Italic" is looked for
        // as NotoSansOldItalic-Bold.ttf, then as Sans Regular, Serif Bold and Serif Regular. Only
        // existence is checked here; whether the file can be read shows when it is opened.
        std::string name = uscript_getName(script);
        std::erase(name, '_');
        for (const char* style : {"Sans", "Serif"}) {
            for (const char* weight : {"Bold", "Regular"}) {
                const auto file =
                    std::filesystem::path(Files.ScriptFolder) / fmt::format("Noto{}{}-{}.ttf", style, name, weight);
                std::error_code error;
                if (std::filesystem::exists(file, error)) return FaceOf(file.string(), 0);
            }
        }
        return std::nullopt;
    }

    // Picks the first font that suits, reading the choice made for the character before, so a line
    // must be handled from its first character on. A neutral character does not stay with the
    // emoji font: a space or digit after an emoji is looked up afresh.
    std::uint16_t FontFor(FontWeight weight, std::u32string_view line, std::size_t index, UScriptCode script,
                          UScriptCode ownScript) {
        const char32_t character = line[index];
        const std::uint16_t previous = index > 0 ? Fonts[index - 1] : std::uint16_t{HeavyFace};
        // A different font would end the run and part this character from the one it belongs to,
        // so HarfBuzz could not combine them. One that is ignorable stays even where the font has
        // no glyph for it.
        if (index > 0 && JoinsPrevious(character) && (IsDefaultIgnorable(character) || Has(previous, character))) {
            return previous;
        }
        const char32_t next = index + 1 < line.size() ? line[index + 1] : 0;
        const std::uint16_t emoji = FaceOf(Files.Emoji, 0);
        // Comes before the weight's font, so the emoji font wins even where both have the
        // character.
        if (WantsEmoji(character, next) && Has(emoji, character)) return emoji;
        // Spaces and signs keep to the run that they stand in, where its font has them.
        if (index > 0 && IsNeutral(ownScript) && previous != emoji && Has(previous, character)) return previous;

        const std::uint16_t own = weight == FontWeight::Heavy ? HeavyFace : BoldFace;
        if (Has(own, character)) return own;
        if (const auto face = ScriptFace(script); face && Has(*face, character)) return *face;
        // All of these get a number at once, but `Has` opens them one by one, and only until one
        // has the character.
        for (const std::uint16_t face :
             {static_cast<std::uint16_t>(FallbackFace),
              FaceOf((std::filesystem::path(Files.ScriptFolder) / "NotoSans-Bold.ttf").string(), 0),
              FaceOf(Files.Ideographs, JapaneseIdeographs), emoji}) {
            if (Has(face, character)) return face;
        }
        // No font has the character: the weight's own then yields its glyph for missing
        // characters.
        return own;
    }

    void Shape(FontWeight weight, std::u32string_view line, std::vector<ShapedGlyph>& glyphs) {
        // The caller's vector is replaced, not added to, and an empty line leaves it empty.
        glyphs.clear();
        if (line.empty()) return;
        const std::size_t length = line.size();
        // These four run parallel to the line, one entry per character.
        Levels.resize(length);
        Scripts.resize(length);
        OwnScripts.resize(length);
        Fonts.resize(length);
        FindLevels(line);
        FindScripts(line);
        for (std::size_t index = 0; index < length; ++index) {
            // Needs the scripts found above and the fonts of the characters before.
            Fonts[index] = FontFor(weight, line, index, Scripts[index], OwnScripts[index]);
        }

        Runs.clear();
        for (std::size_t begin = 0; begin < length;) {
            std::size_t end = begin + 1;
            // HarfBuzz shapes text of one direction, script and font at a time. Three Latin
            // letters followed by three Hebrew ones give the runs {0, 3} and {3, 6}, the end not
            // included.
            while (end < length && Levels[end] == Levels[begin] && Scripts[end] == Scripts[begin] &&
                   Fonts[end] == Fonts[begin]) {
                ++end;
            }
            Runs.push_back({begin, end});
            begin = end;
        }
        RunLevels.clear();
        for (const auto& run : Runs) RunLevels.push_back(Levels[run.first]);
        VisualOrder.resize(Runs.size());
        // Fills in which run stands at each place from left to right. Runs with the levels 1, 2,
        // 1, such as Hebrew, a number and Hebrew, come out in the order 2, 1, 0.
        ubidi_reorderVisual(RunLevels.data(), static_cast<int32_t>(Runs.size()), VisualOrder.data());

        // Must hold the whole line before the first run is shaped, as each run is given its
        // surroundings too.
        CodePoints.assign(line.begin(), line.end());
        for (const std::int32_t run : VisualOrder) ShapeRun(Runs[static_cast<std::size_t>(run)], glyphs);
    }

    // ICU works on UTF-16, so the line is converted and `Units` keeps where each character starts.
    // For U+1F600 followed by "a" that is 0 and 2, as the first takes two units.
    void FindLevels(std::u32string_view line) {
        Utf16.clear();
        Units.clear();
        for (const char32_t character : line) {
            Units.push_back(static_cast<std::int32_t>(Utf16.size()));
            UChar units[2];
            int32_t count = 0;
            UBool isError = false;
            U16_APPEND(units, count, 2, static_cast<UChar32>(character), isError);
            // A value beyond U+10FFFF cannot be written in UTF-16; the replacement character takes
            // its place, so every character still has a unit to ask about.
            if (isError) units[count++] = 0xFFFD;
            Utf16.insert(Utf16.end(), units, units + count);
        }
        UErrorCode error = U_ZERO_ERROR;
        // The first character with a clear direction sets that of the line, and left to right
        // applies if there is none. ICU keeps a pointer to `Utf16`, which must stay unchanged
        // until the levels have been read.
        ubidi_setPara(Paragraph.get(), Utf16.data(), static_cast<int32_t>(Utf16.size()), UBIDI_DEFAULT_LTR, nullptr,
                      &error);
        if (U_FAILURE(error)) throw std::runtime_error(fmt::format("Cannot order a text: {}", u_errorName(error)));
        for (std::size_t index = 0; index < line.size(); ++index) {
            Levels[index] = ubidi_getLevelAt(Paragraph.get(), Units[index]);
        }
    }

    /// A character common to many scripts, such as a space or a digit, takes the script of the text around it.
    void FindScripts(std::u32string_view line) {
        UScriptCode last = USCRIPT_COMMON;
        for (std::size_t index = 0; index < line.size(); ++index) {
            UErrorCode error = U_ZERO_ERROR;
            const UScriptCode own = uscript_getScript(static_cast<UChar32>(line[index]), &error);
            OwnScripts[index] = U_FAILURE(error) ? USCRIPT_COMMON : own;
            if (!IsNeutral(OwnScripts[index])) last = OwnScripts[index];
            // Neutral characters take the last script seen; those at the start of the line are
            // still common after this pass.
            Scripts[index] = last;
        }
        // Going backwards gives the leading ones the script that follows: in "1 ab" the digit and
        // the space become Latin. A line with nothing but neutral characters stays common.
        for (std::size_t index = line.size(); index-- > 0;) {
            if (!IsNeutral(OwnScripts[index])) last = OwnScripts[index];
            if (IsNeutral(Scripts[index])) Scripts[index] = last;
        }
    }

    void ShapeRun(std::pair<std::size_t, std::size_t> run, std::vector<ShapedGlyph>& glyphs) {
        const auto [begin, end] = run;
        std::uint16_t id = Fonts[begin];
        // A run may have been given a font that cannot be read, when no other had its characters.
        // The heavy font stands in, and only without that one does shaping fail.
        if (Usable(id) == nullptr) id = HeavyFace;
        Face* face = Usable(id);
        if (face == nullptr) throw std::runtime_error("The game's font cannot be read");
        // Odd levels run from right to left.
        const bool isRightToLeft = (Levels[begin] & 1) != 0;

        hb_buffer_t* buffer = Buffer.get();
        hb_buffer_clear_contents(buffer);
        // The whole line goes in with the run marked inside it, so that letters can join according
        // to their neighbours across the run's edge. It also makes clusters count from the start
        // of the line, not of the run.
        hb_buffer_add_utf32(buffer, CodePoints.data(), static_cast<int>(CodePoints.size()),
                            static_cast<unsigned>(begin), static_cast<int>(end - begin));
        // For right to left, HarfBuzz returns the glyphs already in visual order, so they can be
        // appended as they come.
        hb_buffer_set_direction(buffer, isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HarfBuzzScript(Scripts[begin]));
        // Only a run that touches an end of the line is told so.
        hb_buffer_set_flags(buffer,
                            static_cast<hb_buffer_flags_t>((begin == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                           (end == CodePoints.size() ? HB_BUFFER_FLAG_EOT : 0)));
        hb_shape(face->Font.get(), buffer, nullptr, 0);

        unsigned count = 0;
        // After shaping, `codepoint` holds the glyph's number in the font, no longer a character.
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned index = 0; index < count; ++index) {
            glyphs.push_back({.Face = id,
                              .Id = static_cast<std::uint16_t>(infos[index].codepoint),
                              .Cluster = infos[index].cluster,
                              .Advance = static_cast<float>(positions[index].x_advance) / face->Units,
                              .OffsetX = static_cast<float>(positions[index].x_offset) / face->Units,
                              .OffsetY = static_cast<float>(positions[index].y_offset) / face->Units,
                              .IsRightToLeft = isRightToLeft,
                              .IsColour = face->IsColour});
        }
    }

    GlyphBitmap Rasterize(std::uint16_t id, std::uint16_t glyph, int fontSize, int outline) {
        if (fontSize <= 0 || outline < 0) throw std::invalid_argument("A glyph needs a size");
        // Throws for a font that cannot be read, and for a number that was never given out.
        FT_Face face = Drawn(id);
        if (Faces[id]->IsColour) return RasterizeColour(face, glyph, fontSize, outline);

        // One FreeType face serves all sizes, so the size is set before every load. The 0 makes
        // the width follow the height.
        Check(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(fontSize)), "Cannot size a font");
        // Leaves out hinting and embedded bitmaps, so that the stroker gets the plain outline.
        Check(FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "Cannot load a glyph");
        FT_Glyph loaded = nullptr;
        Check(FT_Get_Glyph(face->glyph, &loaded), "Cannot take a glyph");
        FtGlyph outlineGlyph(loaded);

        const auto render = [](FT_Glyph source) {
            FT_Glyph copy = nullptr;
            // Drawing replaces the glyph by a bitmap and frees the outline, which is still needed
            // for the stroke; hence the copy.
            Check(FT_Glyph_Copy(source, &copy), "Cannot copy a glyph");
            Check(FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, 1), "Cannot draw a glyph");
            const FtGlyph drawn(copy);
            const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(copy);
            return FromCoverage(bitmap->bitmap, bitmap->left, bitmap->top);
        };
        const GlyphBitmap body = render(outlineGlyph.get());
        // Without an outline to stroke, the body alone is the result, even if a width was asked
        // for.
        if (outline == 0 || outlineGlyph->format != FT_GLYPH_FORMAT_OUTLINE) return Trimmed(body);

        FT_Stroker stroker = nullptr;
        Check(FT_Stroker_New(Library.get(), &stroker), "Cannot stroke a glyph");
        const FtStroker stroking(stroker);
        // The radius is in 64ths of a pixel: an outline of 2 is 128 and reaches 2 pixels to either
        // side of the contour.
        FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Stroking frees the glyph it is given and puts another in its place, so the owner lets go
        // first. It takes back whatever is there before the error is checked, so that a failure
        // leaks nothing.
        FT_Glyph stroked = outlineGlyph.release();
        const FT_Error error = FT_Glyph_Stroke(&stroked, stroker, 1);
        outlineGlyph.reset(stroked);
        Check(error, "Cannot stroke a glyph");
        GlyphBitmap stroke = render(outlineGlyph.get());
        // The stroke is a band along the contour and may leave the inside of a thick letter open,
        // which is why the body is passed along.
        FillIn(stroke, body);
        return Trimmed(stroke);
    }

    /// A colour font holds pictures at a few sizes: the nearest one at least as large is scaled down.
    GlyphBitmap RasterizeColour(FT_Face face, std::uint16_t glyph, int fontSize, int outline) {
        const auto ppem = [&](int strike) { return face->available_sizes[strike].y_ppem; };
        // The sizes on offer are in 64ths of a pixel as well.
        const FT_Pos wanted = static_cast<FT_Pos>(fontSize) * 64;
        int chosen = 0;
        for (int strike = 1; strike < face->num_fixed_sizes; ++strike) {
            // While the choice is too small, anything larger is better; once it is large enough,
            // only a smaller one that still suffices. With sizes 32, 109 and 136, a wish for 48
            // ends at 109, and one for 200 at 136.
            const bool isBetter = ppem(chosen) < wanted ? ppem(strike) > ppem(chosen)
                                                        : ppem(strike) >= wanted && ppem(strike) < ppem(chosen);
            if (isBetter) chosen = strike;
        }
        if (face->num_fixed_sizes > 0) Check(FT_Select_Size(face, chosen), "Cannot size a font");
        Check(FT_Load_Glyph(face, glyph, FT_LOAD_COLOR), "Cannot load a glyph");
        Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), "Cannot draw a glyph");
        const FT_GlyphSlot slot = face->glyph;
        // From the size 109 to a font size of 48 the scale is about 0.44, so a picture 136 pixels
        // wide becomes 60. The lower bound of 1 rules out a division by zero.
        const float scale =
            static_cast<float>(fontSize) / std::max<float>(1, static_cast<float>(face->size->metrics.y_ppem));

        GlyphBitmap picture;
        if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
            const Bitmap drawn = FromColour(slot->bitmap);
            // Rounding may not bring a side down to 0, which `Resampled` could not fill.
            const Engine::PixelSize size{std::max(1, static_cast<int>(std::lround(drawn.Width() * scale))),
                                         std::max(1, static_cast<int>(std::lround(drawn.Height() * scale)))};
            // The offsets shrink by the same scale as the picture, so it keeps its place relative
            // to the pen.
            picture = {Resampled(drawn, size),
                       {static_cast<int>(std::lround(-slot->bitmap_left * scale)),
                        static_cast<int>(std::lround(slot->bitmap_top * scale))}};
        } else {
            picture = FromCoverage(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
        }
        // With an outline only the white silhouette is returned, without the colours.
        return Trimmed(outline > 0 ? Silhouette(picture, outline) : picture);
    }

    FontFiles Files;
    // Declared before `Faces` and so destroyed after it: FreeType's faces must be closed while
    // their library still exists.
    FreeType Library = [] {
        FT_Library library = nullptr;
        Check(FT_Init_FreeType(&library), "Cannot start FreeType");
        return FreeType(library);
    }();
    // The index is the face's number. Each face is allocated by itself, so pointers to it hold
    // when the vector grows.
    std::vector<std::unique_ptr<Face>> Faces;
    std::map<std::pair<std::string, int>, std::uint16_t> FaceIds;
    std::map<UScriptCode, std::optional<std::uint16_t>> ScriptFaces;

    // The memory of the last line, kept for the next.
    Bidi Paragraph{Required(ubidi_open(), "Cannot start the bidirectional algorithm")};
    HbBuffer Buffer{hb_buffer_create()};
    std::vector<UChar> Utf16;
    std::vector<std::int32_t> Units;
    std::vector<UBiDiLevel> Levels;
    std::vector<UScriptCode> Scripts;
    std::vector<UScriptCode> OwnScripts;
    std::vector<std::uint16_t> Fonts;
    std::vector<std::pair<std::size_t, std::size_t>> Runs;
    std::vector<UBiDiLevel> RunLevels;
    std::vector<std::int32_t> VisualOrder;
    std::vector<std::uint32_t> CodePoints;
};

TextShaper::TextShaper(FontFiles files) : _parts(std::make_unique<Parts>(std::move(files))) {}

// Defined here, where `Parts` is a complete type.
TextShaper::~TextShaper() = default;

void TextShaper::Shape(FontWeight weight, std::u32string_view line, std::vector<ShapedGlyph>& glyphs) {
    _parts->Shape(weight, line, glyphs);
}

GlyphBitmap TextShaper::Rasterize(std::uint16_t face, std::uint16_t id, int fontSize, int outline) {
    return _parts->Rasterize(face, id, fontSize, outline);
}

std::pair<std::string, int> TextShaper::FileOf(std::uint16_t face) const {
    // Throws if the number was never given out.
    const auto& known = *_parts->Faces.at(face);
    return {known.File, known.Index};
}

std::size_t TextShaper::OpenFaceCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(_parts->Faces, [](const auto& face) { return face->IsTried && !face->IsBroken; }));
}

} // namespace Platform::Sdl
