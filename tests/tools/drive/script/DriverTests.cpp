/*
 * Plays short scripts through a Driver and checks what it prints, where a run without failures
 * prints nothing at all. The helper puts a panel on the canvas, lets a fresh Driver play the lines
 * on it, and returns everything said. A text that counts its own clicks makes each press visible
 * to the script and to the tree it prints. The remaining tests leave the panels aside: they step a
 * Driver to see how long its frames are for a given seed, and check which date a folder remembers
 * from one clock object to the next.
 */
#include <sstream>

#include "base/Clock.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/widgets/Text.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "tests/support/TestSupport.h"
#include "tools/drive/script/Driver.h"
#include "tools/drive/script/FolderClock.h"

namespace vx::drive {
namespace {

using testing::HasSubstr;

/// Shows how often it has been clicked.
struct Tally : Text, PointerHandler {
    void OnPointerClick(const PointerEvent&) override {
        // Thrown before the count goes up, so a failing button keeps the text it had.
        if (Throws) throw std::runtime_error("broken button");
        SetText(std::to_string(++clicks));
    }

    // Described as a public member below, which lets a template set it as an attribute:
    // Throws='true'.
    bool Throws = false;
    int clicks = 0;
    BOOST_DESCRIBE_CLASS(Tally, (Text), (Throws), (), ())
};
VX_COMPONENT(Tally);

/// What the driver prints, errors included, for a script played on a panel with these children.
std::string Play(const std::string& children, const std::string& lines) {
    // Handed to both the constructor and Play(), so whatever either of them writes ends up in one
    // string, in order.
    std::ostringstream said;
    std::istringstream script(lines);
    Driver driver({}, said);
    Instantiate(Template::Parse("<Panel name='Menu'>" + children + "</Panel>"), Canvas::Instance()->Root());
    const bool passed = driver.Play(script, "test.drive", said);
    // The result and the output must agree: a script has failed exactly when some line was
    // reported under the script's name.
    EXPECT_EQ(passed, said.str().find("test.drive:") == std::string::npos);
    return said.str();
}

const std::string Button = "<Text name='btn' class='Tally' text='0' width='300' height='100'/>";
// Each button is 100 high and the view 400, so only a few of the thirty rows fit, and row 25 can
// be clicked only after scrolling.
const std::string List =
    "<Scroll size='600 400'><Column><Box name='row' repeat='30'>" + Button + "</Box></Column></Scroll>";

TEST(Driver, ScrollsToATargetAndClicksIt) {
    // Each row holds one button, so row[25]/btn and btn[25] are the same element. Its text goes
    // from 0 to 1 with the click, and row 0 counts as gone once it has been scrolled out of view.
    EXPECT_EQ(Play(List, "# A comment\n\nclick Menu/row[25]/btn\nexpect Menu/btn[25] 1\nwait-gone Menu/row[0]"), "");
}

TEST(Driver, AFailedLineIsReportedWithThePanels) {
    // Each case has the panel's children, the line that must fail on them, and a part of the
    // expected message.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {Button + "<Box name='veil' look='cover'/>", "click Menu/btn", "Menu/btn is covered by Menu/veil"},
        {"<Box alpha='0'>" + Button + "</Box>", "wait Menu/btn 1", "not visible after 1 s"},
        {Button, "wait-gone Menu 1", "still visible"},
        {Button, "expect Menu/btn 7", "reads \"0\""},
        {Button, "type hello", "no text entry"},
        {Button, "skip 3 days", "not a duration"},
        {Button, "run 1 2", "one word too many"},
        {Button, "jump", "there is no line 'jump'"},
        {Button + "<Box hit='true'/>", "monkey 1", "nothing could be pressed"},
        {"<Text name='btn' class='Tally' text='0' Throws='true'/>", "click Menu/btn", "broken button"},
    };
    const test::LogCapture quiet;
    for (const auto& [xml, line, problem] : cases) {
        // The harmless first line puts the faulty one second, so the "2" in the report proves that
        // it names the line that failed and not just the script.
        EXPECT_THAT(Play(xml, std::string("run 0.1\n") + line),
                    testing::AllOf(HasSubstr(std::string("test.drive:2: ") + line), HasSubstr(problem),
                                   HasSubstr("visible panels: Menu")));
    }
}

TEST(Driver, LintFindsFaultyTextsOnly) {
    Text::SetTranslator([](std::string_view) { return ""; });
    // A null problem means that lint must stay silent, as for two texts in one place with a cover
    // between them.
    const std::pair<std::string, const char*> cases[] = {
        {"<Text text='Unbreakable' width='60'/>", "is clipped"},
        {"<Row look='primary' size='120 40'><Text text='Far too many words'/></Row>", "is clipped"},
        {"<Text text='Off the edge' right='-60'/>", "is clipped"},
        {"<Text text='One'/><Text text='Two'/>", "overlaps"},
        {"<Text text='@Unknown'/>", "no text for the id Unknown"},
        {"<Text text='🏁'/>", "lacks a glyph"},
        {"<Text text='Behind'/><Box look='cover'/><Text text='In front'/>", nullptr},
        {List + "<Text text='Under the list' y='250'/>", nullptr},
    };
    for (const auto& [xml, problem] : cases) {
        if (problem)
            EXPECT_THAT(Play(xml, "lint"), HasSubstr(problem)) << xml;
        else
            EXPECT_EQ(Play(xml, "lint"), "") << xml;
    }
}

TEST(Driver, TheMonkeyRepeatsItself) {
    const std::string first = Play(List, "monkey 40\ntree");
    // A button whose text starts with 1 to 9 was really clicked. Without this check, two runs that
    // pressed nothing would also be equal.
    EXPECT_THAT(first, testing::ContainsRegex("button Menu/row.[0-9]+./btn \"[1-9]"));
    EXPECT_EQ(Play(List, "monkey 40\ntree"), first);
}

TEST(Driver, SkipJumpsTheDate) {
    EXPECT_EQ(Play("", "skip 8d\nskip 90m"), "");
    // Both skips add up: 8 days are 691,200 seconds and 90 minutes 5,400, together 696,600. The
    // tolerance of one second leaves room for the frames played in between.
    EXPECT_NEAR((Clock::UtcNow() - test::TestDate).TotalSeconds(), 8 * 86400 + 5400, 1);
}

/// The lengths of so many frames, as the clock took them, at that --frame-time.
std::vector<float> FrameLengths(const std::string& frameTime, int seed = 1, int frames = 40) {
    Options options{.Seed = seed};
    ReadFrameTime(frameTime, options);
    std::ostringstream said;
    Driver driver(options, said);
    std::vector<float> lengths;
    for (int frame = 0; frame < frames; ++frame) {
        driver.Step();
        lengths.push_back(Clock::UnscaledDeltaTime());
    }
    return lengths;
}

TEST(Driver, FramesAreAsLongAsTheFrameTimeSays) {
    EXPECT_THAT(FrameLengths("0.1"), testing::Each(0.1f));
    // Half a second is longer than the clock allows a frame to be, so every frame reads as the cap
    // instead.
    EXPECT_THAT(FrameLengths("0.5"), testing::Each(Clock::MaxFrameTime)) << "the clock's cap";

    const std::vector<float> drawn = FrameLengths("0.04-0.333");
    EXPECT_THAT(drawn, testing::Each(testing::AllOf(testing::Ge(0.04f), testing::Le(0.333f))));
    // The range is 0.293 wide. A spread of more than 0.2 among forty frames shows that lengths are
    // drawn from across it, not fixed or bunched together.
    EXPECT_GT(std::ranges::max(drawn) - std::ranges::min(drawn), 0.2f);
    // The same seed must repeat the same lengths, and another seed must not.
    EXPECT_EQ(FrameLengths("0.04-0.333"), drawn);
    EXPECT_NE(FrameLengths("0.04-0.333", 2), drawn);

    // Refused are a missing number, zero, a negative length, a range that runs backwards, a word,
    // three parts and a range without its end.
    for (const char* wrong : {"", "0", "-0.1", "0.2-0.1", "fast", "0.1-0.2-0.3", "0.1-"}) {
        Options options;
        EXPECT_THROW(ReadFrameTime(wrong, options), std::invalid_argument) << wrong;
    }
}

TEST(FolderClock, StartsAfterTheLastDateThatARunOnTheFolderReached) {
    const test::TempDir folder;
    EXPECT_EQ(FolderClock(folder.Path()).StartAfter(test::TestDate), test::TestDate) << "a new folder";
    const DateTime reached = test::TestDate + std::chrono::days(3);
    // Every step makes a new FolderClock, so the date can pass from one to the next only through
    // the folder.
    FolderClock(folder.Path()).Reach(reached);
    // Reaching an earlier date must not take back the later one already stored.
    FolderClock(folder.Path()).Reach(test::TestDate);
    EXPECT_GT(FolderClock(folder.Path()).StartAfter(test::TestDate), reached) << "even after an earlier run";
    const DateTime later = reached + std::chrono::days(1);
    EXPECT_EQ(FolderClock(folder.Path()).StartAfter(later), later);
    EXPECT_EQ(FolderClock({}).StartAfter(test::TestDate), test::TestDate) << "no folder";

    // Text that is no date is refused as soon as the clock is made, before any date is asked of
    // it.
    Files::Write(folder / "drive-clock.txt", "soon");
    EXPECT_THROW(FolderClock{folder.Path()}, FileError);
}

}  // namespace
}  // namespace vx::drive
