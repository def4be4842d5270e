/*
 * Checks how marked-up text is parsed, broken into lines, shrunk, aligned and turned into glyph
 * bitmaps, using real fonts. Most layout tests go through the fixture's helpers: one lays text out
 * in a frame, one measures a text's width, and one rebuilds the lines from the placed glyphs.
 * Boxes are given as the width of a sample text, so the expected breaks do not depend on a font's
 * exact measurements.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/text/Language.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "platform/base/Utf8.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;

TEST(RichText, NestsColoursAndKeepsWhatIsNoTag) {
    // The third closing tag has nothing to close and is dropped, while "<3" and a colour that is
    // not in hex stay as text. `colors` has one entry per character: none for 'a', red for 'é',
    // blue for '中', red again for 'b' once the inner tag closes, and none for '<'.
    const RichText text = RichText::Parse("a<color=#FF0000>é<color=#0000ff>中</color>b</color></color><3<color=red>");
    const Color red = Color::Hex(0xff0000);
    EXPECT_EQ(text.Plain(), "aé中b<3<color=red>");
    EXPECT_THAT(std::vector(text.colors.begin(), text.colors.begin() + 5),
                ElementsAre(std::nullopt, red, Color::Hex(0x0000ff), red, std::nullopt));
}

TEST(RichText, ReplacesMalformedBytes) {
    // Each malformed run becomes a single mark, whether it is an overlong form (c0 80), a
    // surrogate (ed a0 80), a stray continuation byte or a sequence cut short, even at the very
    // end of the text.
    EXPECT_EQ(RichText::Literal("\xc0\x80|\xed\xa0\x80|\x80|\xe4\xb8|😀\xf0").Plain(), "�|�|�|�|😀�");
}

class TextLayoutTest : public testing::Test {
protected:
    TextLayout LayOut(std::string_view text, TextFrame frame) { return LayOutText(Utf8::Decode(text), frame, *fonts); }
    float Width(std::string_view text) { return LayOut(text, {.size = 40}).bounds.size.x; }

    /// The lines, without their blanks, in a box as wide as `measure`.
    std::vector<std::string> Lines(std::string_view text, std::string_view measure,
                                   const Language& language = ENGLISH) {
        // Glyphs with exactly the same baseline form a line, and the map's order by y puts the
        // lines from top to bottom.
        std::map<float, std::u32string> byBaseline;
        // Reading the member `glyphs` straight off the returned layout keeps the whole temporary
        // alive for the loop. Without `shrink = false` the text could get smaller to suit the box,
        // which has no height, and the breaks would change.
        for (const PlacedGlyph& glyph :
             LayOut(text, {.box = {Width(measure), 0}, .size = 40, .shrink = false, .language = &language}).glyphs) {
            byBaseline[glyph.pen.y] += glyph.character;
        }
        std::vector<std::string> lines;
        for (const auto& [baseline, line] : byBaseline) lines.push_back(Utf8::Encode(line));
        return lines;
    }

    std::unique_ptr<IFonts> fonts = MakeNotoFonts();
};

TEST_F(TextLayoutTest, BreaksLinesWhereEachScriptAllows) {
    EXPECT_THAT(Lines("hot fresh toast\nto go", "hot fresh"), ElementsAre("hotfresh", "toast", "togo"));
    // Four characters fit, but the full stop may not begin a line, so 临 moves down with it.
    EXPECT_THAT(Lines("欢迎光临。请坐", "欢迎光临"), ElementsAre("欢迎光", "临。请坐"));
    // The box has room for "어서 오세", but Korean breaks at the blank and keeps 오세요 whole.
    EXPECT_THAT(Lines("어서 오세요", "어서 오세"), ElementsAre("어서", "오세요"));
}

TEST_F(TextLayoutTest, BreaksLinesByEachLanguagesOwnRules) {
    const Language& japanese = *FindLanguage("ja");
    const Language& chinese = *FindLanguage("zh");
    // Japanese may begin a line with a small kana; Chinese keeps it with the kana before.
    EXPECT_THAT(Lines("アシャツ", "アシ", japanese), ElementsAre("アシ", "ャツ"));
    EXPECT_THAT(Lines("アシャツ", "アシ", chinese), ElementsAre("ア", "シャ", "ツ"));
    // Chinese may end a line on a closing quotation mark; Japanese keeps the mark with what follows it.
    EXPECT_THAT(Lines("“好”的人", "“好”的", chinese), ElementsAre("“好”", "的人"));
    // The box holds all of “好”的, so Japanese, which cannot break after the mark, leaves 人 alone.
    // Chinese can break there, and so gets the more even three and two.
    EXPECT_THAT(Lines("“好”的人", "“好”的", japanese), ElementsAre("“好”的", "人"));
    // No line begins with a full stop.
    EXPECT_THAT(Lines("お客さまが待っています。どうぞ", "お客さまが待っています", japanese),
                ElementsAre("お客さまが待っていま", "す。どうぞ"));
}

TEST_F(TextLayoutTest, WithoutALanguagesOwnRulesLinesStillEndAtNewlinesAndMayEndAtBlanks) {
    // Every code that the library is given opens its common rules, so the plain rule is checked by itself, against
    // what those rules make of text in which only blanks and newlines matter.
    const auto marks = [](const std::vector<LineBreak>& breaks) {
        std::string marked;
        // One mark per character tells what follows it: '.' for no break, 'a' for a break that is
        // allowed and '!' for one that must be. This relies on the enumerators having the values
        // 0, 1 and 2 in that order.
        for (const LineBreak mark : breaks) marked += ".a!"[static_cast<int>(mark)];
        return marked;
    };
    const std::u32string_view text = U"to go\n\nnow\tplease";
    EXPECT_EQ(marks(PlainLineBreaks(text)), "..a..!!...a.....!");
    EXPECT_EQ(PlainLineBreaks(text), fonts->FindLineBreaks(text, "en"));
    // The end of a text counts as a break that must be, so a single character gives "!", while an
    // empty text has no characters and gives no marks.
    EXPECT_EQ(marks(PlainLineBreaks(U"x")), "!");
    EXPECT_EQ(marks(PlainLineBreaks(U"")), "");
}

TEST_F(TextLayoutTest, EvensOutAParagraphRatherThanLeaveAWordOrTwoOnItsLastLine) {
    // Filling the first line would leave "it" alone on the second, so the break moves back to
    // after "plate".
    EXPECT_THAT(Lines("Tap the plate to serve it", "Tap the plate to serve"), ElementsAre("Taptheplate", "toserveit"));
    EXPECT_THAT(Lines("客人正在等待你的服务。", "客人正在等待你的服务", *FindLanguage("zh")),
                ElementsAre("客人正在等待", "你的服务。"));
    EXPECT_THAT(Lines("Tap the plate to serve it\nnow", "Tap the plate to serve"),
                ElementsAre("Taptheplate", "toserveit", "now"));
    // A paragraph of one line, or whose lines cannot be evened out, stays as it is.
    EXPECT_THAT(Lines("Serve it", "Serve it"), ElementsAre("Serveit"));
    // The blank is the one place to break, so there is no better split to choose.
    EXPECT_THAT(Lines("Breakfast is", "Breakfast"), ElementsAre("Breakfast", "is"));
}

TEST_F(TextLayoutTest, ShrinksBeforeItCutsAWordAndNeverBelowTheMinimum) {
    const float width = Width("Restaurant");
    // Width goes with size, so a box of 0.8 of the width brings 40 down to 32 and the word still
    // fits on one line.
    const TextLayout shrunk = LayOut("Restaurant", {.box = {width * 0.8f, 200}, .size = 40});
    EXPECT_EQ(shrunk.size, 32);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_FALSE(shrunk.overflows);

    // Half the width would call for size 20. The layout stops at MIN_TEXT_SIZE instead, cuts the
    // word in two and reports that it overflows.
    const TextLayout cut = LayOut("Restaurant", {.box = {width * 0.5f, 200}, .size = 40});
    EXPECT_EQ(cut.size, MIN_TEXT_SIZE);
    EXPECT_EQ(cut.lineCount, 2);
    EXPECT_TRUE(cut.overflows);

    const TextLayout small = LayOut("one\ntwo", {.box = {500, 30}, .size = 20});
    EXPECT_EQ(small.size, 20);
    EXPECT_TRUE(small.overflows);
}

TEST_F(TextLayoutTest, AlignsWithoutCountingTrailingBlanks) {
    const TextLayout layout = LayOut(
        "Play  ", {.box = {300, 100}, .size = 40, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Bottom});
    EXPECT_NEAR(layout.glyphs.front().pen.x, 300 - Width("Play"), 0.01);
    EXPECT_NEAR(layout.bounds.Max().y, 100, 0.01);
}

TEST_F(TextLayoutTest, KernsPairs) {
    EXPECT_LT(Width("To"), Width("T") + Width("o") - 1);
}

TEST_F(TextLayoutTest, HasEveryScriptAndReportsAMissingGlyph) {
    for (const Language& language : LANGUAGES) {
        EXPECT_FALSE(LayOut(language.nativeName, {.size = 40, .language = &language}).overflows) << language.name;
    }
    // `overflows` is also how a layout reports a character that no font has, here a private-use
    // code point, and not just text too big for its box.
    EXPECT_TRUE(LayOut("\U0010FFFD", {.size = 40}).overflows);
}

TEST_F(TextLayoutTest, AnOutlineSurroundsItsGlyphEvenly) {
    for (const char32_t character : {U'j', U'Ể', U'Ж', U'語'}) {
        const auto fill = fonts->Rasterise({.character = character, .size = 60});
        const auto outline = fonts->Rasterise({.character = character, .size = 60, .outline = 5});
        ASSERT_TRUE(fill && outline);
        // An outline of 5 moves the top left corner by 5 on both axes and adds 10 to each
        // dimension, so every side gets the same margin.
        EXPECT_EQ(outline->offset, fill->offset - 5);
        EXPECT_EQ(outline->bitmap.size, fill->bitmap.size + 10);
    }
}

}  // namespace
}  // namespace sizzlyn
