/*
 * Draws templates on a small screen and compares single pixels of a screenshot with expected
 * colours. A black box goes behind what is tested, so "000" means that nothing was drawn at that
 * point. Sample points are given in canvas units from the centre, and many lie just inside or
 * outside an edge, so that a small error in geometry changes the result.
 */
#include "engine/gui/draw/DrawList.h"
#include "engine/gui/widgets/Entrance.h"
#include "engine/gui/widgets/Image.h"
#include "engine/gui/widgets/Plate.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "tests/engine/gui/GuiTest.h"

namespace vx {
namespace {

struct GuiDrawing : test::GuiTest {
    GuiDrawing() { Screen::SetSize(400, 225); }

    /// The colour drawn this far from the canvas's centre, y up, rounded to one hexadecimal digit a channel.
    static std::string ColorAt(Vec2 fromCentre = {}) {
        const Bitmap shot = Rendering::Screenshot();
        const Vec2 pixel = Canvas::ToPixels(Canvas::Size() / 2.f + fromCentre);
        // Canvas y grows upwards while the bitmap's rows run from the top down, hence the flip.
        const uint8_t* rgb = shot.At(int(pixel.x), shot.Height - 1 - int(pixel.y));
        // Adding 8 before dividing by 17 rounds to the nearest digit: 51 gives 3 and 255 gives 15.
        // Small differences in blending are thus mostly absorbed.
        return fmt::format("{:X}{:X}{:X}", (rgb[0] + 8) / 17, (rgb[1] + 8) / 17, (rgb[2] + 8) / 17);
    }
    void ShowOnBlack(const std::string& children) { Show("<Box fill='black'/>" + children); }
};

TEST_F(GuiDrawing, PlatesAndLettersComeOutAsDescribed) {
    // A box of 400 reaches 200 from the centre. The skewed one is red at x = 220 because its top
    // leans right, and an amount of 0.25 ends at -100, so -90 is black. Nested alphas multiply:
    // 0.5 * 0.4 * 255 = 51, digit 3. In the last case the box between two icons must stay on top
    // of the first, even if draws are merged.
    const std::tuple<const char*, Vec2, const char*> cases[] = {
        {"<Box size='400' fill='#F00>#00F'/>", {0, 196}, "F00"},
        {"<Box size='400' fill='#F00>#00F h'/>", {196, 0}, "00F"},
        {"<Box size='400' fill='#F00' radius='100'/>", {190, 190}, "000"},
        {"<Box size='400' fill='#F00' skew='12'/>", {220, 180}, "F00"},
        {"<Box size='400' fill='#F00' border='20 #0F0'/>", {190, 0}, "0F0"},
        {"<Box size='400' fill='#F00' amount='0.25'/>", {-90, 0}, "000"},
        {"<Box alpha='0.5'><Box fill='#F00' alpha='0.4'/></Box>", {}, "300"},
        {"<Box size='100' clip='true'><Box size='400' fill='#F00'/></Box>", {70, 0}, "000"},
        {"<Box fill='#00F' ink='#0F0'><Icon glyph='stop' size='400'/></Box>", {}, "0F0"},
        {"<Text style='name' size='900' text='I' color='#F0F'/>", {}, "F0F"},
        {"<Icon glyph='stop' size='400'/><Box size='50' fill='#F00'/><Icon glyph='stop' x='500'/>", {}, "F00"},
    };
    for (const auto& [xml, at, color] : cases) {
        ShowOnBlack(xml);
        EXPECT_EQ(ColorAt(at), color) << xml;
    }
}

TEST_F(GuiDrawing, PicturesStandUprightAndFillAsDescribed) {
    Bitmap redOverBlue(80, 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) redOverBlue.At(x, y)[y < 40 ? 0 : 2] = redOverBlue.At(x, y)[3] = 255;
    const auto sprite = MakeRef<Sprite>(redOverBlue);
    // The square picture is fitted into 800 by 400 as 400 by 400, so x = 300 is empty unless it
    // covers. Filled to 0.4 from the bottom it ends at -200 + 160 = -40. A radial 0.3 is 108
    // degrees, which takes in only one of the two points. With the slice the top 50 rows keep
    // their height, so red ends at y = 160 and 150 is already blue.
    const std::tuple<const char*, Vec2, const char*> cases[] = {
        {"", {0, 100}, "F00"},
        {"", {300, 100}, "000"},
        {"fit='cover'", {300, 100}, "F00"},
        {"saturation='0' brightness='0.5'", {0, 100}, "222"},
        {"amount='0.4' fillFrom='bottom'", {0, -100}, "00F"},
        {"amount='0.4' fillFrom='bottom'", {0, -20}, "000"},
        {"amount='0.3' fillFrom='radial'", {100, 100}, "F00"},
        {"amount='0.3' fillFrom='radial'", {100, -100}, "000"},
        {"slice='50 0 0'", {300, 150}, "00F"},
    };
    for (const auto& [attributes, at, color] : cases) {
        ShowOnBlack(fmt::format("<Image name='a' size='800 400' {}/>", attributes));
        Get<Image>("a")->SetSprite(sprite);
        EXPECT_EQ(ColorAt(at), color) << attributes;
    }

    // A sprite made from a texture must stand the same way up as one made from a bitmap.
    ShowOnBlack("<Image name='a' size='400'/>");
    Get<Image>("a")->SetSprite(MakeRef<Sprite>(Texture::Create(redOverBlue)));
    EXPECT_EQ(ColorAt({0, 100}), "F00");
}

TEST_F(GuiDrawing, PicturesStayRightWhenTheAtlasOverflows) {
    ShowOnBlack("<Image name='kept' size='200' x='-400'/><Image name='changing' size='200'/>");
    const auto fillingAPage = [](int channel) {
        Bitmap pixels(1100, 1100);
        for (size_t at = 0; at < pixels.Pixels.size(); at += 4)
            pixels.Pixels[at + channel] = pixels.Pixels[at + 3] = 255;
        return pixels;
    };
    Get<Image>("kept")->SetSprite(MakeRef<Sprite>(fillingAPage(0)));
    const Bitmap green = fillingAPage(1);
    for (int count = 0; count < SpriteAtlas::MaxPages; ++count) {
        // A new sprite each round, though the pixels are the same, so that each needs its own
        // place in the atlas. The screenshot in ColorAt makes it be drawn before the next one
        // comes.
        Get<Image>("changing")->SetSprite(MakeRef<Sprite>(green));
        EXPECT_EQ(ColorAt({-400, 0}), "F00") << count;
    }
    EXPECT_EQ(ColorAt(), "0F0");
}

TEST_F(GuiDrawing, ALookChangesWithItsStateOverTime) {
    ShowOnBlack("<Box name='a' look='knob' size='400'><Icon glyph='stop' size='200'/></Box>");
    EXPECT_EQ(ColorAt(), "BBE");
    Get<Plate>("a")->SetSelected(true);
    // Selecting changes nothing by itself; the colours move only as frames pass.
    EXPECT_EQ(ColorAt(), "BBE");
    Run(12);
    EXPECT_EQ(ColorAt(), "3EB");
    // Beyond the icon, which ends at 100, but still on the plate.
    EXPECT_EQ(ColorAt({150, 0}), "112");
}

TEST_F(GuiDrawing, RowsComeInOneAfterAnotherAndAPanelLeaves) {
    ShowOnBlack(
        "<Column enter='fade' justify='center' stagger='result'><Box fill='#F00' height='200' repeat='3'/></Column>");
    Run(20);
    // The three rows are centred on y = 200, 0 and -200, so after 20 frames the first has come in
    // and the last has not begun to show.
    EXPECT_EQ(ColorAt({0, 200}), "F00");
    EXPECT_EQ(ColorAt({0, -200}), "000");
    Run(30);
    EXPECT_EQ(ColorAt({0, -200}), "F00");
    // LeaveAll returns how long leaving takes in seconds, here turned into frames.
    Run(RoundToInt(Entrance::LeaveAll(panel) * 60));
    EXPECT_EQ(ColorAt(), "000");
}

TEST_F(GuiDrawing, AGridOfCardsSharesItsDraws) {
    Show(
        "<Grid columns='8' gap='24'><Column look='card' pad='24' height='200' repeat='40'>"
        "<Image sprite='coin' grow='1'/><Text look='tag' text='$index' height='44'/></Column></Grid>");
    const auto list = std::make_unique<DrawList>();
    Canvas::Instance()->Paint(*list);
    // Forty cards with a plate, a picture and a text each must be merged across cards to stay
    // within four batches.
    EXPECT_LE(list->Batches().size(), 4u);
}

}  // namespace
}  // namespace vx
