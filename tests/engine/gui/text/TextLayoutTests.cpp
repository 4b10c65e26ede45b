/*
 * Runs strings through shaping and fitting with real fonts and checks the resulting size, line
 * count, tints and glyphs, then checks the glyph atlas by itself. The fixture opens one main font
 * with a second as its fallback, and both stay open for the length of a test. The layout tests
 * shape a string and either inspect the shaped text directly or fit it into a room through the two
 * helpers. The atlas tests skip shaping and ask for single glyphs, because they are about storage
 * and not about lines.
 */
#include "engine/assets/Bundle.h"
#include "engine/gui/text/Font.h"
#include "engine/gui/text/GlyphAtlas.h"
#include "engine/gui/text/TextLayout.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

std::shared_ptr<Font> Open(const std::string& name) {
    return std::make_shared<Font>(name, std::make_shared<Bytes>(ToBytes(Assets::Resources()->Read("fonts/" + name))));
}

struct TextLayout : testing::Test {
    // The font member is initialised before this body runs, so there is already a font to hang the
    // fallback on.
    TextLayout() { font->Fallback = Open("wqy-microhei.ttc"); }

    TextBlock Fit(std::string_view text, TextFit fit, Vec2 room, ShapingOptions shaping = {}) const {
        return ShapedText(text, *font, shaping).Fit({.Size = 40, .MinSize = 28, .Fit = fit}, room);
    }
    // No fitting and infinite room give the natural width at size 40, which other tests scale to
    // build rooms that are too narrow by a known share.
    float Width(std::string_view text, ShapingOptions shaping = {}) const {
        return Fit(text, TextFit::None, Vec2(Infinity), shaping).Size.x;
    }

    std::shared_ptr<Font> font = Open("RobotoCondensed-Bold.ttf");
};

TEST_F(TextLayout, ReadsTagsAndCapitals) {
    // A tag with an unreadable colour or without its end stays in the text as typed. With capitals
    // on, an x that stands beside a number as a multiplier keeps its case, as in "x3" and "2x",
    // while the x of "max3" belongs to a word and is raised. Capitals may lengthen the text, as ß
    // becomes SS.
    const std::tuple<const char*, ShapingOptions, const char*> cases[] = {
        {"a<color=#f00>b</color>c", {}, "abc"},
        {"a<color=#f00>b</color>c", {.Markup = false}, "a<color=#f00>b</color>c"},
        {"<color=nonsense>a</color> <color=#f00", {}, "<color=nonsense>a</color> <color=#f00"},
        {"box x3 2x max3", {.Capitals = true}, "BOX x3 2x MAX3"},
        {"Straße đường трасса", {.Capitals = true}, "STRASSE ĐƯỜNG ТРАССА"},
        {"bad \xFF byte", {}, "bad \uFFFD byte"},
    };
    for (const auto& [text, options, plain] : cases) EXPECT_EQ(ShapedText(text, *font, options).Plain(), plain);
}

TEST_F(TextLayout, NestedTagsTintTheirOwnGlyphs) {
    // The d after the inner closing tag must be red again, so closing a tag returns to the
    // enclosing colour and not to none.
    std::vector<std::string> tints;
    for (const auto& glyph : Fit("a<color=#f00>b<color=#00ff00>c</color>d</color>e", TextFit::None, {}).Glyphs)
        tints.push_back(glyph.Tint ? glyph.Tint->ToHex() : "");
    EXPECT_THAT(tints, testing::ElementsAre("", "FF0000", "00FF00", "FF0000", ""));
}

TEST_F(TextLayout, HasGlyphsForEveryLanguageOfTheGame) {
    for (const char* text :
         {"Große Œuvre ñ", "Đường đua Nguyễn", "Трасса", "赛车手", "レースの開始", "6〜14文字", "경주 시작", "a\nb"})
        EXPECT_FALSE(ShapedText(text, *font, {}).LacksGlyphs()) << text;
    // Neither font has this emoji, which proves that the check above can fail at all.
    EXPECT_TRUE(ShapedText("🏁", *font, {}).LacksGlyphs());
}

TEST_F(TextLayout, GivesWayAsItsFitSays) {
    const char* text = "Open the silver chest";
    const float width = Width(text);
    // Shrinking to 0.81 of the width gives 40 * 0.81 = 32.4, taken down to 32. Half the width
    // would need size 20, below the minimum of 28, so the text stops at 28 and breaks into two
    // lines. Wrap keeps size 40 while two lines fit in the height, and shrinks only when the
    // height of 40 leaves room for one.
    const std::tuple<TextFit, Vec2, float, int> cases[] = {
        {TextFit::Shrink, {width, 40}, 40, 1},        {TextFit::Shrink, {width * 0.81f, 40}, 32, 1},
        {TextFit::Shrink, {width * 0.5f, 99}, 28, 2}, {TextFit::Wrap, {width * 0.81f, 99}, 40, 2},
        {TextFit::Wrap, {width * 0.81f, 40}, 32, 1},  {TextFit::Ellipsis, {width * 0.5f, 99}, 40, 1},
    };
    for (const auto& [fit, room, size, lines] : cases) {
        SCOPED_TRACE(fmt::format("{} in {}x{}", fit, room.x, room.y));
        const TextBlock block = Fit(text, fit, room);
        EXPECT_EQ(block.FontSize, size);
        EXPECT_EQ(block.Lines, lines);
        EXPECT_LE(block.Size.x, room.x + 0.1f);
    }
    EXPECT_EQ(Fit(text, TextFit::Ellipsis, {width / 2, 40}).Glyphs.back().Id, font->GlyphFor(U'…'));
}

TEST_F(TextLayout, BreaksWhereTheScriptAllows) {
    // Nine full-width characters at the minimum size of 28 take about 252, more than 200, and may
    // part between any two without splitting a word. The row of W offers no such place and has to
    // be split. An empty line between two breaks counts, but empty text has no lines.
    const std::tuple<const char*, int, bool> cases[] = {
        {"赛车手赛车手赛车手", 2, false}, {"WWWWWWWWWWWWWWW", 2, true}, {"a\n\nb", 3, false}, {"", 0, false}};
    for (const auto& [text, lines, splitsWord] : cases) {
        const TextBlock block = Fit(text, TextFit::Shrink, {200, Infinity});
        EXPECT_EQ(block.Lines, lines) << text;
        EXPECT_EQ(block.SplitsWord, splitsWord) << text;
    }
}

TEST_F(TextLayout, CountersKeepTheirWidth) {
    // The digits differ from string to string, so equal widths show that a running counter will
    // not shift about.
    for (const char* count : {"7:11", "0:47", "1:74"})
        EXPECT_NEAR(Width(count, {.FixedDigits = true}), Width("0:00", {.FixedDigits = true}), 0.01f) << count;
}

TEST_F(TextLayout, TheAtlasHoldsOnlyTheRowsInUse) {
    GlyphAtlas atlas;
    const GlyphAtlas::Entry entry = atlas.Find(*font, font->GlyphFor(U'W'), 20, 0);
    const std::span<const uint8_t> pixels = atlas.Pixels();
    // This must stop the test on failure, since the loop below reads the glyph's rows straight
    // from the span.
    ASSERT_GE(pixels.size(), size_t(entry.Y + entry.Height) * GlyphAtlas::Side);
    EXPECT_LT(pixels.size(), size_t(GlyphAtlas::Side) * GlyphAtlas::Side / 16);
    int inked = 0;
    for (int y = entry.Y; y < entry.Y + entry.Height; ++y)
        for (int x = entry.X; x < entry.X + entry.Width; ++x) inked += pixels[size_t(y) * GlyphAtlas::Side + x] > 0;
    EXPECT_GT(inked, entry.Width * entry.Height / 8);
}

TEST_F(TextLayout, AFullAtlasStartsAfresh) {
    GlyphAtlas atlas;
    GlyphAtlas::Entry last;
    // A new size each time asks for a new entry, so the atlas must fill up. The loop ends on the
    // very call that raises the generation, which makes the last entry the first one placed in the
    // emptied atlas, at its corner.
    for (float size = 600; atlas.Generation() == 0; ++size) last = atlas.Find(*font, font->GlyphFor(U'W'), size, 0);
    EXPECT_EQ(last.X + last.Y, 0);
    EXPECT_GT(last.Width, 300);
}

}  // namespace
}  // namespace vx
