/*
 * Lays out small templates and compares the resulting places, written as left, top, width and
 * height from the canvas's top left corner. Further tests change the tree, the window or the
 * language and read the result, and the last two check that faulty templates and themes are
 * refused with the right line. Layout results are read without stepping the loop, so a change has
 * to take effect by the time it is asked for.
 */
#include "engine/gui/Theme.h"
#include "engine/gui/widgets/Text.h"
#include "engine/render/Rendering.h"
#include "tests/engine/gui/GuiTest.h"

namespace vx {
namespace {

using GuiLayout = test::GuiTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(GuiLayout, PlacesElementsAsTheirAttributesSay) {
    // Some sums behind the places: right 56 and size 100 give a left of 2000 - 56 - 100 = 1844.
    // The padded row is 3 * 50 + 2 * 10 + 2 * 8 = 186 wide. With grow 3 against the Space's 1, the
    // box gets 3/4 of 2000 - 90 - 20, which rounds to 1418. A child of a row with right and top is
    // placed against the row's edges and takes no room in it. Four columns with gaps of 40 are
    // (2000 - 120) / 4 = 470 wide.
    const std::pair<const char*, const char*> cases[] = {
        {"<Box name='a'/>", "0 0 2000 1125"},
        {"<Box name='a' size='200 125'/>", "900 500 200 125"},
        {"<Box name='a' right='56' bottom='48' size='100'/>", "1844 977 100 100"},
        {"<Box name='a' inset='10 20' top='110'/>", "20 110 1960 1005"},
        {"<Box name='a' x='-100' y='50' size='50% 125'/>", "400 550 1000 125"},
        {"<Box name='a' left='0' right='0' top='5' height='9' maxWidth='1000'/>", "500 5 1000 9"},
        {"<Box name='a' left='0' top='0' width='5' height='5'/><Set node='a' size='20 30'/>", "0 0 20 30"},
        {"<Box name='a' left='0' top='0' size='5'/><Set node='a' width='20'/>", "0 0 20 5"},
        {"<Column><Box height='125'/><Scroll name='a'><Box height='5000'/></Scroll></Column>", "0 125 2000 1000"},
        {"<Image name='a' sprite='wordmark' left='0' top='0' width='410'/>", "0 0 410 85"},
        {"<Row name='a' left='0' top='0' pad='4 8' gap='10'><Box size='50 20' repeat='3'/></Row>", "0 0 186 28"},
        {"<Row gap='10' height='100' top='0'><Box width='90'/><Box name='a' grow='3' height='40'/><Space/></Row>",
         "100 30 1418 40"},
        {"<Row justify='between' align='end'><Box size='10'/><Box size='10' active='false'/><Box name='a' "
         "size='10'/></Row>",
         "1990 1115 10 10"},
        {"<Column pad='20'><Box height='30'/><Box name='a' height='10' margin='5 0 0 7'/></Column>", "27 55 1953 10"},
        {"<Column align='center' justify='end'><Box name='a' size='100'/></Column>", "950 1025 100 100"},
        {"<Row left='0' top='50' pad='30'><Box size='40'/><Box name='a' size='20' right='-10' top='-10'/></Row>",
         "90 40 20 20"},
        {"<Grid columns='4' gap='40 10'><Box height='50' repeat='5'/><Box name='a'/></Grid>", "510 60 470 50"},
        {"<Grid cell='600 50' gap='100'><Box repeat='3'/><Box name='a'/></Grid>", "0 150 600 50"},
        {"<Grid rows='2' cell='100'><Box repeat='3'/><Box name='a'/></Grid>", "100 100 100 100"},
        {"<Row left='0' top='0' width='300'><Text name='a' style='player' text='A very long name that goes on'/>"
         "<Box size='100 36'/></Row>",
         "0 0 200 36"},
        {"<Column left='0' top='0' width='150'><Text style='paragraph' text='Three lines of plain words'/>"
         "<Box name='a' height='1'/></Column>",
         "0 117 150 1"},
    };
    for (const auto& [xml, place] : cases) {
        Show(xml);
        EXPECT_EQ(PlaceOf("a"), place) << xml;
    }
}

TEST_F(GuiLayout, FollowsChangesAtOnceAndKeepsWhatCodeHasMoved) {
    Show(
        "<Row left='0' top='0' align='start'><Text name='label'/><Box name='b' size='50'/><Box name='a' "
        "size='10'/></Row>");
    // In code y grows upwards, so -7 moves the box down, whereas a template's y of 50 does so. The
    // offset is kept through each later layout: 50 + 5 = 55, then 105 with the copy in front, then
    // 5 without either box.
    Get("a")->SetOffset({5, -7});
    EXPECT_EQ(PlaceOf("a"), "55 7 10 10");

    const Ref<SceneObject> copy = Instantiate(Get("b")->Owner(), Get("b")->Owner()->Parent());
    copy->SetAsFirstSibling();
    EXPECT_EQ(PlaceOf("a"), "105 7 10 10");
    EXPECT_EQ(copy->GetComponent<GuiRect>()->WorldRect().x, 0);

    copy->DestroyNow();
    Get("b")->SetActive(false);
    EXPECT_EQ(PlaceOf("a"), "5 7 10 10");
    // The empty label took no width until now.
    Get<Text>("label")->SetText("Wider now");
    EXPECT_GT(Get("a")->WorldRect().x, 100);
}

TEST_F(GuiLayout, AWindowOfAnotherShapeGetsBars) {
    Show("<Box name='a'/>");
    // The canvas is 1125 units high and between 2000 and 2436 wide. Wider windows get bars at the
    // sides, (3436 - 2436) / 2 = 500 each. Narrower ones keep 2000 units, so 1280 by 1020 shows
    // 720 rows with (1020 - 720) / 2 = 150 above and below.
    const std::tuple<int, int, float, Rect> cases[] = {{1280, 720, 2000, {0, 0, 1280, 720}},
                                                       {2300, 1125, 2300, {0, 0, 2300, 1125}},
                                                       {3436, 1125, 2436, {500, 0, 2436, 1125}},
                                                       {1280, 1020, 2000, {0, 150, 1280, 720}}};
    for (const auto& [width, height, units, pixels] : cases) {
        Screen::SetSize(width, height);
        EXPECT_EQ(Get("a")->Width(), units);
        EXPECT_EQ(Canvas::PixelArea(), pixels) << width << 'x' << height;
    }
}

TEST_F(GuiLayout, TranslatedTextsFollowTheLanguageAndPlainOnesDoNot) {
    std::string pattern = "{0} wins";
    Text::SetTranslator([&](std::string_view id) { return id == "Wins" ? pattern : ""; });
    Show("<Text name='a' text='@Wins'/><Text name='b' text='@Wins'/>");
    Get<Text>("a")->SetArguments({"3"});
    // Only a template's '@' asks for a translation; text set by code is shown as it is, '@'
    // included.
    Get<Text>("b")->SetText("@Wins");
    EXPECT_EQ(Get<Text>("a")->ShownText(), "3 wins");

    // The translator holds this string by reference, so it returns the new pattern when asked
    // again. The argument "3" has to survive that.
    pattern = "{0} Siege";
    Text::Retranslate();
    EXPECT_EQ(Get<Text>("a")->ShownText(), "3 Siege");
    EXPECT_EQ(Get<Text>("b")->ShownText(), "@Wins");
    // The translator refers to a local variable and must not stay set after the test returns.
    Text::SetTranslator(nullptr);
}

TEST_F(GuiLayout, AFaultyTemplateIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Box look='primry'/>", "no look 'primry'"},     {"<Text style='huge'/>", "no text style 'huge'"},
        {"<Icon glyph='fuell'/>", "no glyph 'fuell'"},    {"<Image sprite='nothing'/>", "nothing"},
        {"<Box fill='ink/60'/>", "not a colour"},         {"<Box enter='spin'/>", "no motion 'spin'"},
        {"<Row width='wide'/>", "'wide' is not a valid"}, {"<Box size='1 2 3'/>", "not a valid size"},
    };
    for (const auto& [xml, problem] : cases)
        EXPECT_THAT([&] { Show(std::string("\n") + xml); },
                    ThrowsMessage<FileError>(testing::AllOf(HasSubstr("Template.xml:2"), HasSubstr(problem))));
}

TEST(Theme, AFaultyOneIsRefusedWithItsLine) {
    for (const char* entry :
         {"<Color name='a' value='#12'/>", "<Look name='a' base='b'/>", "<Look name='a' radios='1'/>",
          "<Look name='a'><Held/></Look>", "<Font name='a' file='theme.xml'/>", "<Style name='a'/>"}) {
        const auto bundle = Bundle::FromMemory("test", {{"theme.xml", fmt::format("<Theme>\n{}</Theme>", entry)}});
        EXPECT_THAT([&] { Theme({bundle, "theme.xml"}); }, ThrowsMessage<FileError>(HasSubstr("theme.xml:2"))) << entry;
    }
}

}  // namespace
}  // namespace vx
