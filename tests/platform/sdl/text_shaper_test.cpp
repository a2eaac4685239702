/*
 * Checks the shaper, which turns a line of text into positioned glyphs from several fonts, against
 * HarfBuzz called directly on runs written out by hand. The fixture owns a rasterizer and uses the
 * shaper inside it. Glyphs are compared by font file name, and the folder of each file is asked of
 * the shaper itself, so a line has to be shaped before its reference is made. Further tests cover
 * when fonts are opened, a font path that is a pipe, a character without a font, and emoji in
 * colour.
 */
#include "platform/sdl/text_shaper.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <hb.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/utf8.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace Platform::Sdl {
namespace {

using Engine::FontWeight;
using Engine::GlyphBitmap;
using Engine::ShapedGlyph;

/// A glyph as a test compares it: the font by its file's name.
struct Seen {
    std::string File;
    // The index of the face within its file, which matters for a collection: the Korean name uses
    // face 1 of a .ttc file.
    int Face = 0;
    unsigned Id = 0;
    // The index in the line, in code points, of the first character that the glyph stands for.
    // Glyphs of one cluster share it.
    unsigned Cluster = 0;
    // In font sizes, so 0.5 is half the font size. The comparison below is exact, without a
    // tolerance.
    float Advance = 0;

    bool operator==(const Seen&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const Seen& seen) {
        return stream << seen.File << "#" << seen.Face << " glyph " << seen.Id << " of " << seen.Cluster << " +"
                      << seen.Advance;
    }
};

/// A run as the test expects it, in the order in which it is seen from the left.
struct ShapingRun {
    std::string File;
    int Face = 0;
    // Begin and End count code points of the whole line, and End is one past the last: in "Dana
    // דנה" the Hebrew run is 5 to 8.
    std::size_t Begin = 0;
    std::size_t End = 0;
    bool IsRightToLeft = false;
    /// ISO 15924.
    const char* Script = "Zyyy";
};

struct Name {
    const char* Label;
    const char* Text;
    std::vector<ShapingRun> Runs;
};

bool HasInk(const GlyphBitmap& glyph) {
    return std::ranges::any_of(glyph.Shape.Pixels(), [](Engine::Pixel pixel) { return pixel.A > 0; });
}

// GoogleTest makes a new fixture for each test, so each begins with a rasterizer and shaper of its
// own; the count of open fonts relies on this.
class TextShaperTest : public testing::Test {
protected:
    std::vector<ShapedGlyph> Glyphs(std::u32string_view line) {
        std::vector<ShapedGlyph> glyphs;
        Shaper().Shape(FontWeight::Heavy, line, glyphs);
        return glyphs;
    }

    // Replaces the shaper's own face numbers by file name and index, which do not depend on the
    // folder where the fonts are installed.
    std::vector<Seen> Shaped(std::u32string_view line) {
        std::vector<Seen> seen;
        for (const ShapedGlyph& glyph : Glyphs(line)) {
            const auto [file, face] = Shaper().FileOf(glyph.Face);
            seen.push_back({std::filesystem::path(file).filename(), face, glyph.Id, glyph.Cluster, glyph.Advance});
        }
        return seen;
    }

    /// The folder of a font that the shaper has used.
    std::filesystem::path FolderOf(const std::string& file) {
        // Face numbers run upwards from 0, and FileOf throws std::out_of_range past the last,
        // which ends the search. 64 is merely a bound on the loop.
        for (std::uint16_t face = 0; face < 64; ++face) {
            try {
                const auto path = std::filesystem::path(Shaper().FileOf(face).first);
                if (path.filename() == file) return path.parent_path();
            } catch (const std::out_of_range&) {
                break;
            }
        }
        throw std::runtime_error("No font " + file + " was used");
    }

    /// HarfBuzz's own shaping of the same runs, with the whole line as their context.
    std::vector<Seen> ShapedByHarfBuzz(std::u32string_view line, const std::vector<ShapingRun>& runs) {
        const std::vector<std::uint32_t> codePoints(line.begin(), line.end());
        std::vector<Seen> seen;
        for (const ShapingRun& run : runs) {
            const std::string path = (FolderOf(run.File) / run.File).string();
            hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
            hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(run.Face));
            hb_font_t* font = hb_font_create(face);
            const unsigned units = hb_face_get_upem(face);
            // With the scale at the font's units per em, advances come out in font units, and
            // dividing by the same number below gives font sizes: 600 of 1000 units is 0.6.
            hb_font_set_scale(font, static_cast<int>(units), static_cast<int>(units));
            hb_buffer_t* buffer = hb_buffer_create();
            // The whole line is passed with the run as a range in it. HarfBuzz thus sees the
            // neighbouring characters, and clusters count from the start of the line rather than
            // of the run.
            hb_buffer_add_utf32(buffer, codePoints.data(), static_cast<int>(codePoints.size()),
                                static_cast<unsigned>(run.Begin), static_cast<int>(run.End - run.Begin));
            hb_buffer_set_direction(buffer, run.IsRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_set_script(buffer, hb_script_from_string(run.Script, -1));
            // Only a run that touches an end of the line is marked as the beginning or end of the
            // text; one in the middle has neither flag.
            hb_buffer_set_flags(
                buffer, static_cast<hb_buffer_flags_t>((run.Begin == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                       (run.End == codePoints.size() ? HB_BUFFER_FLAG_EOT : 0)));
            hb_shape(font, buffer, nullptr, 0);

            unsigned count = 0;
            const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
            // HarfBuzz returns the glyphs from left to right even for a right-to-left run, so
            // appending run after run gives the line as it is seen.
            for (unsigned index = 0; index < count; ++index) {
                // After shaping, the field codepoint holds the glyph's index in the font, no
                // longer a character.
                seen.push_back({run.File, run.Face, infos[index].codepoint, infos[index].cluster,
                                static_cast<float>(positions[index].x_advance) / static_cast<float>(units)});
            }
            // Each of the four objects was created here and holds a reference that must be given
            // back once per run.
            hb_buffer_destroy(buffer);
            hb_font_destroy(font);
            hb_face_destroy(face);
            hb_blob_destroy(blob);
        }
        return seen;
    }

    TextShaper& Shaper() { return _rasterizer.Shaper(); }

private:
    SdlRasterizer _rasterizer;
};

constexpr const char* Game = "Mplus2-Black.otf";
constexpr const char* Emoji = "NotoColorEmoji.ttf";

TEST_F(TextShaperTest, ANameOfEachScriptIsShapedAsHarfBuzzShapesItsRunsInTheirOrderAndLosesNoCharacter) {
    const std::vector<Name> names = {
        {"Latin", "Ann", {{Game, 0, 0, 3, false, "Latn"}}},
        {"Persian with a non-joiner", "می‌خواهم", {{"NotoSansArabic-Bold.ttf", 0, 0, 8, true, "Arab"}}},
        {"Arabic, two words", "محمد علي", {{"NotoSansArabic-Bold.ttf", 0, 0, 8, true, "Arab"}}},
        {"Hebrew", "דוד כהן", {{"NotoSansHebrew-Bold.ttf", 0, 0, 7, true, "Hebr"}}},
        {"Devanagari with conjuncts", "क्षत्रिय", {{"NotoSansDevanagari-Bold.ttf", 0, 0, 8, false, "Deva"}}},
        {"Bengali", "সৌমিত্র", {{"NotoSansBengali-Bold.ttf", 0, 0, 7, false, "Beng"}}},
        {"Malayalam with a chillu by a joiner",
         "അവന്‍",
         {{"NotoSansMalayalam-Bold.ttf", 0, 0, 5, false, "Mlym"}}},
        {"Malayalam with chillus by joiners within and at the end",
         "അര്‍ജുന്‍",
         {{"NotoSansMalayalam-Bold.ttf", 0, 0, 9, false, "Mlym"}}},
        {"Malayalam, two words",
         "ജോണ്‍ മാത്യു",
         {{"NotoSansMalayalam-Bold.ttf", 0, 0, 12, false, "Mlym"}}},
        {"Bengali ra-phala by a joiner",
         "র‍্যাচেল",
         {{"NotoSansBengali-Bold.ttf", 0, 0, 8, false, "Beng"}}},
        {"Bengali khanda ta by a joiner", "হঠাত্‍", {{"NotoSansBengali-Bold.ttf", 0, 0, 6, false, "Beng"}}},
        {"Malayalam with an atomic chillu", "അവൻ", {{"NotoSansMalayalam-Bold.ttf", 0, 0, 3, false, "Mlym"}}},
        {"Thai", "สมชาย", {{"NotoSansThai-Bold.ttf", 0, 0, 5, false, "Thai"}}},
        {"Korean", "김민준", {{"NotoSansCJK-Bold.ttc", 1, 0, 3, false, "Hang"}}},
        {"Japanese, in the game's font", "さくら", {{Game, 0, 0, 3, false, "Hira"}}},
        {"An emoji joined by ZWJ", "Ann👩‍💻", {{Game, 0, 0, 3, false, "Latn"}, {Emoji, 0, 3, 6, false, "Latn"}}},
        {"A flag", "🇹🇷", {{Emoji, 0, 0, 2, false, "Zyyy"}}},
        {"A tag flag", "🏴󠁧󠁢󠁳󠁣󠁴󠁿", {{Emoji, 0, 0, 7, false, "Zyyy"}}},
        {"Latin, then Hebrew",
         "Dana דנה",
         {{Game, 0, 0, 5, false, "Latn"}, {"NotoSansHebrew-Bold.ttf", 0, 5, 8, true, "Hebr"}}},
        {"Hebrew, then Latin, seen from the left",
         "דנה Dana",
         {{Game, 0, 4, 8, false, "Latn"}, {"NotoSansHebrew-Bold.ttf", 0, 0, 4, true, "Hebr"}}},
        {"Arabic, then digits of its font, seen from the left",
         "علي 2024",
         {{"NotoSansArabic-Bold.ttf", 0, 4, 8, false, "Arab"}, {"NotoSansArabic-Bold.ttf", 0, 0, 4, true, "Arab"}}},
    };
    for (const Name& name : names) {
        SCOPED_TRACE(name.Label);
        const std::u32string line = DecodeUtf8(name.Text);
        // Must come before ShapedByHarfBuzz, which finds the font files through the faces known to
        // the shaper.
        const std::vector<Seen> shaped = Shaped(line);
        EXPECT_EQ(shaped, ShapedByHarfBuzz(line, name.Runs));

        // Every character belongs to a cluster that begins at or before it, each cluster but a space's or a joiner's
        // shows ink, and no glyph is the missing one.
        ASSERT_FALSE(shaped.empty());
        EXPECT_EQ(std::ranges::min(shaped, {}, &Seen::Cluster).Cluster, 0u);
        const std::vector<ShapedGlyph> glyphs = Glyphs(line);
        for (const ShapedGlyph& glyph : glyphs) {
            EXPECT_NE(glyph.Id, 0) << "in the cluster of " << glyph.Cluster;
            // Ends the test rather than merely noting the failure, since the next line indexes the
            // text by this cluster.
            ASSERT_LT(glyph.Cluster, line.size());
            if (line[glyph.Cluster] == U' ' || line[glyph.Cluster] == U'\u200C') continue;
            // A cluster may hold several glyphs, and some of them may be blank, so one with ink is
            // enough.
            const bool clusterHasInk = std::ranges::any_of(glyphs, [&](const ShapedGlyph& other) {
                return other.Cluster == glyph.Cluster && HasInk(Shaper().Rasterize(other.Face, other.Id, 40, 0));
            });
            EXPECT_TRUE(clusterHasInk) << "the cluster of " << glyph.Cluster;
        }
    }
}

TEST_F(TextShaperTest, AFontIsOpenedOnlyWhenALineFirstNeedsIt) {
    // The game's font alone serves this name; the Hebrew letters then add a second, which stays
    // open and is used again by the last line.
    Shaped(U"Ann");
    EXPECT_EQ(Shaper().OpenFaceCount(), 1);
    Shaped(U"Ann \u05D3\u05D5\u05D3");
    EXPECT_EQ(Shaper().OpenFaceCount(), 2);
    Shaped(U"\u05D3\u05D5\u05D3");
    EXPECT_EQ(Shaper().OpenFaceCount(), 2);
}

TEST_F(TextShaperTest, APipeInPlaceOfAFontIsPassedOverWithoutWaitingForIt) {
    const std::filesystem::path folder = testing::TempDir() + "/pipe-fonts";
    std::filesystem::create_directories(folder);
    const std::filesystem::path pipe = folder / "NotoSansHebrew-Bold.ttf";
    // A pipe left by an earlier run that broke off would make mkfifo fail.
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The three main fonts are borrowed from the fixture's shaper, whose faces 0, 1 and 2 are
    // taken as heavy, bold and fallback. The pipe stands in for all the others, so whichever of
    // them is tried for Hebrew meets it.
    TextShaper shaper({.Heavy = Shaper().FileOf(0).first,
                       .Bold = Shaper().FileOf(1).first,
                       .Fallback = Shaper().FileOf(2).first,
                       .ScriptFolder = folder.string(),
                       .Ideographs = pipe.string(),
                       .Emoji = pipe.string()});

    // Opening a pipe to read normally blocks until someone opens it to write, so the shaping runs
    // on another thread and can be timed. The future waits for that thread when it is destroyed;
    // declared after the shaper, it goes first, and the thread never outlives what it refers to.
    auto shaping = std::async(std::launch::async, [&] {
        std::vector<ShapedGlyph> glyphs;
        shaper.Shape(FontWeight::Heavy, U"\u05D3\u05D5\u05D3", glyphs);
        return glyphs;
    });
    const bool isDone = shaping.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Lets a shaper that waits for a writer go on, so that the test ends either way.
    if (!isDone) close(open(pipe.c_str(), O_WRONLY));
    EXPECT_TRUE(isDone);
    // Without its own font, the name takes the next that has its letters.
    const std::vector<ShapedGlyph> glyphs = shaping.get();
    EXPECT_EQ(glyphs.size(), 3u);
    for (const ShapedGlyph& glyph : glyphs) EXPECT_NE(shaper.FileOf(glyph.Face).first, pipe.string());
    std::filesystem::remove_all(folder);
}

TEST_F(TextShaperTest, ACharacterThatNoFontHasIsTheGameFontsMissingGlyphBox) {
    // Not yet a character at all.
    const std::u32string line = U"A\U0002FFFD";
    const std::vector<ShapedGlyph> glyphs = Glyphs(line);
    ASSERT_EQ(glyphs.size(), 2);
    // The missing character stays with the font of the letter before it, as glyph 0, the index
    // that fonts reserve for a missing glyph. Its width and ink show the reader that something
    // stood there.
    EXPECT_EQ(Shaper().FileOf(glyphs[1].Face), Shaper().FileOf(glyphs[0].Face));
    EXPECT_EQ(glyphs[1].Id, 0);
    EXPECT_GT(glyphs[1].Advance, 0.3f);
    EXPECT_TRUE(HasInk(Shaper().Rasterize(glyphs[1].Face, glyphs[1].Id, 40, 0)));
}

TEST_F(TextShaperTest, AnEmojiIsDrawnInItsColoursAtTheSizeAskedForAndItsOutlineIsItsWidenedShape) {
    const std::vector<ShapedGlyph> glyphs = Glyphs(U"\U0001F600");
    ASSERT_EQ(glyphs.size(), 1);
    ASSERT_TRUE(glyphs[0].IsColour);
    const GlyphBitmap small = Shaper().Rasterize(glyphs[0].Face, glyphs[0].Id, 40, 0);
    const GlyphBitmap large = Shaper().Rasterize(glyphs[0].Face, glyphs[0].Id, 160, 0);
    const GlyphBitmap outlined = Shaper().Rasterize(glyphs[0].Face, glyphs[0].Id, 40, 4);

    // About as tall as the font size, and in proportion to it, whatever size the font's own pictures are; the trimmed
    // pictures have a clear pixel all round.
    EXPECT_NEAR(small.Shape.Height() - 2, 40, 6);
    EXPECT_NEAR(large.Shape.Height() - 2, 4 * (small.Shape.Height() - 2), 6);
    // Some pixel must be clearly redder than it is blue, which a white or grey shape could not
    // give.
    EXPECT_TRUE(std::ranges::any_of(small.Shape.Pixels(), [](Engine::Pixel pixel) { return pixel.R > pixel.B + 60; }));
    // An outline of 4 adds 4 pixels on each side, so the width grows by 8 and the origin moves
    // right by 4.
    EXPECT_EQ(outlined.Shape.Width(), small.Shape.Width() + 8);
    // Colour channels equal to alpha mean white in premultiplied form: the outline keeps the
    // emoji's shape but none of its colours.
    EXPECT_TRUE(std::ranges::all_of(outlined.Shape.Pixels(), [](Engine::Pixel pixel) {
        return pixel.R == pixel.A && pixel.G == pixel.A && pixel.B == pixel.A;
    }));
    EXPECT_EQ(outlined.Origin.X, small.Origin.X + 4);
}

} // namespace
} // namespace Platform::Sdl
