/*
 * Lays out short texts with the engine's typesetter and checks line breaks, pens, carets, sizes
 * and tints. Set returns the full layout, Measure just the extent, and many expectations compare
 * one with the other, so that they depend little on the font's exact widths. The default box is
 * 2000 by 1000, which the alignment tests count on.
 */
#include "platform/engine/text/typesetter.h"

#include "platform/core/utf8.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

class TypesetterTest : public Testing::EngineFixture {
protected:
    // Expected positions and box widths are taken from here instead of being written down as
    // numbers.
    Vector2 Measure(std::string_view text, const TextStyle& style = {}) {
        return GetEngine().Get<Typesetter>().Measure(text, style);
    }

    TextLayout Set(std::string_view text, const TextStyle& style = {}, Vector2 box = {2000, 1000}) {
        TextLayout layout;
        GetEngine().Get<Typesetter>().Set(text, style, {0, 0, box.X, box.Y}, layout);
        return layout;
    }

    /// With a bar wherever a new line begins.
    static std::string LinesOf(const TextLayout& layout) {
        std::u32string text;
        for (std::size_t index = 0; index < layout.Glyphs.size(); ++index) {
            // Glyphs on one line share exactly the same pen height, so a plain comparison finds
            // the breaks. A newline keeps its own glyph and shows up at the end of the line it
            // closes.
            if (index > 0 && layout.Glyphs[index].Pen.Y != layout.Glyphs[index - 1].Pen.Y) text += U'|';
            text += layout.Glyphs[index].Character;
        }
        return EncodeUtf8(text);
    }
};

TEST_F(TypesetterTest, BreaksAtBlanksAndSplitsOnlyAWordTooLongForALine) {
    // The box is exactly as wide as two words and the blank between them.
    const Vector2 box{Measure("güç güç").X, 1000};
    // Both blanks stay at the end of the first line, although they reach past the box, and the new
    // line starts with a letter.
    EXPECT_EQ(LinesOf(Set("güç güç  güç", {}, box)), "güç güç  |güç");
    EXPECT_EQ(LinesOf(Set("a\n\nb", {}, box)), "a\n|\n|b");
    // The long word first moves to a line of its own and is split there only because it still does
    // not fit: two of its syllables do, the third goes below.
    EXPECT_EQ(LinesOf(Set("a güçgüçgüç", {}, box)), "a |güçgüç|güç");
    EXPECT_EQ(LinesOf(Set("güç güç güç", {.Wrap = false}, box)), "güç güç güç");
    // Even a box without any width gets one character on each line, so the layout comes to an end.
    EXPECT_EQ(LinesOf(Set("ab", {}, {0, 0})), "a|b");
}

TEST_F(TypesetterTest, LeavesOutWhatTheFontCannotDrawAndSaysSoOnceForEachCharacter) {
    std::vector<std::string> warnings;
    Settings.Log = [&warnings](Severity severity, std::string_view text) {
        if (severity != Severity::Info) warnings.emplace_back(text);
    };
    const std::string hostile = "\u200B\u202EAda\uFEFF\u00AD\uE000";
    const TextLayout plain = Set("Ada");
    for (int frame = 0; frame < 3; ++frame) {
        // Each character keeps its glyph, so that a caret finds its place; those that cannot be drawn take no room.
        const TextLayout layout = Set(hostile);
        ASSERT_EQ(layout.Glyphs.size(), 8);
        for (int letter = 0; letter < 3; ++letter) {
            EXPECT_THAT(layout.Glyphs[2 + letter].Pen, Testing::IsNear(plain.Glyphs[letter].Pen));
        }
        EXPECT_THAT(layout.End, Testing::IsNear(plain.End));
        EXPECT_THAT(Measure(hostile), Testing::IsNear(Measure("Ada")));
        EXPECT_FLOAT_EQ(Measure("\u200B\u200B\u200B").X, 0);
    }
    // Five characters give five warnings, though the text was set and measured in three rounds.
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("U+200B"), testing::HasSubstr("U+202E"),
                                               testing::HasSubstr("U+FEFF"), testing::HasSubstr("U+00AD"),
                                               testing::HasSubstr("U+E000")));
    // If the font lacked the Turkish letters they would take no room and the name would come out
    // clearly narrower than its plain spelling.
    EXPECT_THAT(Measure("Şükrü İğde").X, testing::Gt(Measure("Sukru Igde").X * 0.9f));
    EXPECT_THAT(warnings, testing::SizeIs(5));
}

TEST_F(TypesetterTest, AlignsInItsBox) {
    const Vector2 size = Measure("Hi");
    const TextLayout first = Set("Hi", {.Horizontal = HorizontalAlignment::Left, .Vertical = VerticalAlignment::Top});
    const TextLayout last =
        Set("Hi", {.Horizontal = HorizontalAlignment::Right, .Vertical = VerticalAlignment::Bottom});

    EXPECT_FLOAT_EQ(first.Glyphs[0].Pen.X, 0);
    // From left to right the text moves by the free width. Y grows upwards, so going from top to
    // bottom gives a negative difference, the text's height less 1000.
    EXPECT_THAT(last.End - first.End, Testing::IsNear({2000 - size.X, size.Y - 1000}));
    // The default is the middle both ways, halfway between the two corners. An empty text still
    // has its end there, at 2000 / 2 = 1000.
    EXPECT_THAT(Set("Hi").End, Testing::IsNear(Lerp(first.End, last.End, 0.5f)));
    EXPECT_FLOAT_EQ(Set("").End.X, 1000);
}

TEST_F(TypesetterTest, AddsSpacingAndKerning) {
    // Both measurements use size 100, so the difference is due to the spacing alone.
    const auto growth = [this](TextStyle style) {
        style.Size = 100;
        return Measure("a b\nc", style) - Measure("a b\nc", {.Size = 100});
    };
    // The widest line, "a b", has three characters and two gaps, so 10 becomes 20; the last
    // character adds none. It has one blank, so word spacing adds 10, and the single line break
    // adds 10 + 5 in height.
    EXPECT_THAT(growth({.CharacterSpacing = 10}), Testing::IsNear({20, 0}));
    EXPECT_THAT(growth({.WordSpacing = 10}), Testing::IsNear({10, 0}));
    EXPECT_THAT(growth({.LineSpacing = 10, .ParagraphSpacing = 5}), Testing::IsNear({0, 15}));
    // Kerning pulls A and V together by more than one unit compared with the two set apart.
    EXPECT_LT(Measure("AV").X, Measure("A").X + Measure("V").X - 1);
}

TEST_F(TypesetterTest, AutoSizeTakesTheLargestSizeThatKeepsWordsWhole) {
    const TextStyle style{.AutoSize = true, .MinSize = 20, .MaxSize = 100};
    // The long word fills this width at size 50, which makes 50 the limit wherever it has to stay
    // whole.
    const float width = Measure("Değiştirilemez", {.Size = 50}).X;

    EXPECT_EQ(Set("Oyna", style, {width, 500}).FontSize, 100);
    // The second word can go to the next line, so only the long one limits the size.
    EXPECT_NEAR(Set("Değiştirilemez ad", style, {width, 500}).FontSize, 50, 0.5);
    // Here the height decides: a line is 1.2 times its font size, and 48 / 1.2 = 40.
    EXPECT_NEAR(Set("Oyna", style, {width, 48}).FontSize, 40, 0.5);
    // Nothing fits in this box, yet the size does not go below the minimum.
    EXPECT_EQ(Set("Değiştirilemez", style, {10, 10}).FontSize, 20);
}

TEST_F(TypesetterTest, ObeysTags) {
    WriteAsset("sprites/sheets.yaml", "Currencies: [gem, coin]");
    // Only the second name in the sheet gets a picture file, and index 1 counts from zero to reach
    // it.
    WriteAsset("sprites/coin.svg", R"(<svg width="20" height="10"></svg>)");

    const TextLayout layout =
        Set(R"(<color=#60EA7D>a<color=#ff0000>b</color>c</color><size=75%>d<sprite="Currencies" index="1">e)");

    // The sprite adds no glyph, so the letters keep the indices 0 to 4 that the checks below use.
    ASSERT_EQ(LinesOf(layout), "abcde");
    EXPECT_EQ(layout.Glyphs[1].Tint, Color::TryParse("#ff0000"));
    // Closing the inner colour brings back the outer one, and closing that leaves no tint at all.
    EXPECT_EQ(layout.Glyphs[2].Tint, Color::TryParse("#60EA7D"));
    EXPECT_EQ(layout.Glyphs[3].Tint, std::nullopt);
    // The size tag is not closed and therefore holds up to the end of the text.
    EXPECT_EQ(layout.Glyphs[4].FontSize, layout.FontSize * 0.75f);
    ASSERT_EQ(layout.Sprites.size(), 1);
    EXPECT_EQ(layout.Sprites[0].Picture.Name(), "coin");
    EXPECT_GT(layout.Sprites[0].Area.Left(), layout.Glyphs[3].Pen.X);
    EXPECT_LT(layout.Sprites[0].Area.Right(), layout.Glyphs[4].Pen.X);
    // The sheet has two names, so index 2 lies just past its end and is an error instead of being
    // shown as text.
    EXPECT_THROW(Set(R"(<sprite="Currencies" index="2">)"), std::runtime_error);
}

TEST_F(TypesetterTest, ShowsWhatIsNoTagAsItStands) {
    // These are a heart, a bare comparison, a colour by name, sizes that are negative or no
    // number, and a tag cut off inside its attribute. The raw string ends right after the last
    // opening quote.
    for (const char* text :
         {"<3 you>", "a < b", "<color=red>", "<size=-5%>", "<size=nan%>", R"(<sprite="A" index=")"}) {
        EXPECT_EQ(LinesOf(Set(text)), text);
    }
    // With rich text off, even a well-formed tag is shown letter by letter.
    EXPECT_EQ(LinesOf(Set("<size=900%>Eve", {.RichText = false})), "<size=900%>Eve");
    // A byte that is not valid UTF-8 becomes the replacement character and does not stop the
    // layout.
    EXPECT_EQ(LinesOf(Set("a\xff")), "a\uFFFD");
}

TEST_F(TypesetterTest, APlainTextIsShapedSeenFromTheLeftWithACaretBeforeEachCharacter) {
    // Turning rich text off is what brings on shaping here; aligning to the left puts the text's
    // edge at 0 for the caret checks.
    const TextStyle plain{.Horizontal = HorizontalAlignment::Left, .RichText = false};
    // Hebrew is read from the right: its last letter is seen first, a caret before its first stands at its right, and
    // one after its last at its left.
    const TextLayout hebrew = Set("אבג", plain);
    ASSERT_EQ(hebrew.Glyphs.size(), 3);
    EXPECT_EQ(hebrew.Glyphs[0].Character, U'ג');
    EXPECT_EQ(hebrew.Glyphs[2].Character, U'א');
    EXPECT_LT(hebrew.Glyphs[0].Pen.X, hebrew.Glyphs[2].Pen.X);
    // Three letters have four caret places: one before each and one after the last.
    ASSERT_EQ(hebrew.Carets.size(), 4);
    EXPECT_GT(hebrew.Carets[0].X, hebrew.Carets[1].X);
    EXPECT_GT(hebrew.Carets[1].X, hebrew.Carets[2].X);
    EXPECT_GT(hebrew.Carets[2].X, hebrew.Carets[3].X);
    EXPECT_NEAR(hebrew.Carets[0].X, hebrew.End.X, 0.01f);
    EXPECT_NEAR(hebrew.Carets[3].X, 0, 0.01f);

    // An emoji of three characters joined is one glyph, in its colours; the carets still count characters.
    const TextLayout joined = Set("Ann👩‍💻", plain);
    // Three letters and one emoji give four glyphs, while 3 + 3 characters and the end give seven
    // carets.
    ASSERT_EQ(joined.Glyphs.size(), 4);
    EXPECT_TRUE(joined.Glyphs[3].IsColour);
    EXPECT_EQ(joined.Carets.size(), 7);
    EXPECT_GT(Measure("Ann👩‍💻", plain).X, Measure("Ann", plain).X);

    // The game's own texts keep a glyph for each character, and the same widths, shaped or not.
    EXPECT_EQ(Set("Ann", {}).Glyphs.size(), 3);
    EXPECT_FALSE(Set("Ann", {}).Glyphs[0].IsShaped);
    EXPECT_NEAR(Measure("Ann Kaya", plain).X, Measure("Ann Kaya").X, 0.5f);
}

} // namespace
} // namespace Platform::Engine
