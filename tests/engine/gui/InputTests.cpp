/*
 * Feeds pointer, wheel, key and text input through the real input queue and checks which widgets
 * react. Probe writes down each pointer callback as a word, so a whole gesture can be compared as
 * one string, order included. The other tests read the state of scroll views, sliders and text
 * entries after stepping the loop, which is what handles the queued input.
 */
#include "engine/gui/widgets/ScrollView.h"
#include "engine/gui/widgets/Slider.h"
#include "engine/gui/widgets/TextEntry.h"
#include "engine/scene/ComponentType.h"
#include "tests/engine/gui/GuiTest.h"

namespace vx {
namespace {

using enum InputEvent::Kind;
using GuiInput = test::GuiTest;

struct Probe : Component, PointerHandler {
    void OnPointerEnter(const PointerEvent&) override { Heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { Heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { Heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { Heard += "up "; }
    void OnPointerClick(const PointerEvent&) override {
        Heard += "click ";
        // Destroys the object in the middle of its own callback. The test's reference keeps the
        // probe readable afterwards.
        if (DiesOnClick) Owner()->DestroyNow();
    }

    std::string Heard;
    bool DiesOnClick = false;
    // Describing DiesOnClick is what lets a template set it as an attribute.
    BOOST_DESCRIBE_CLASS(Probe, (Component), (DiesOnClick), (), ())
};
VX_COMPONENT(Probe);

// Twenty rows of 100 in a view of 400 leave a scroll range of 1600.
constexpr const char* List =
    "<Scroll name='list' size='600 400'><Column><Box name='row' class='Probe' height='100' "
    "repeat='20'/></Column></Scroll>";

TEST_F(GuiInput, AClickReachesTheHandlerUnlessSomethingStopsIt) {
    // Each click lands on the canvas's centre. The thin box, 150 away from it, only gets there
    // because rotation turns its length of 400 upright. The clipped one would cover the centre
    // with its 900, but its parent shows only x = 150 to 250.
    const std::pair<const char*, bool> cases[] = {
        {"<Box name='a' class='Probe' size='100'><Plate look='well'/></Box>", true},
        {"<Box name='a' class='Probe' size='100' DiesOnClick='true'/>", true},
        {"<Box name='a' class='Probe' size='100'/><Text text='Over it'/><Box look='fade-top'/>", true},
        {"<Box name='a' class='Probe' size='100'/><Box look='cover' hit='false'/>", true},
        {"<Box name='a' class='Probe' size='400 10' x='0' y='-150' rotate='90'/>", true},
        {"<Box name='a' class='Probe' size='100'/><Box look='cover'/>", false},
        {"<Box name='a' class='Probe' size='100'/><Box hit='true'/>", false},
        {"<Box size='100' x='200' clip='true'><Box name='a' class='Probe' size='900'/></Box>", false},
    };
    for (const auto& [xml, reaches] : cases) {
        Show(xml);
        const Ref<Probe> probe = Get<Probe>("a");
        Click(Canvas::Size() / 2.f);
        EXPECT_EQ(probe->Heard, reaches ? "enter down up click " : "") << xml;
    }
}

TEST_F(GuiInput, APressThatEndsElsewhereOrIsCancelledIsNoClick) {
    Show("<Box name='a' class='Probe' size='100'/>");
    Point(PointerDown, CentreOf("a"));
    Point(PointerUp, {10, 10});
    Point(PointerDown, CentreOf("a"));
    Point(PointerCancel, CentreOf("a"));
    // Released elsewhere, the probe hears "exit up", as the pointer has left it first. Cancelled
    // in place, it hears "up exit". Neither adds a click.
    EXPECT_EQ(Get<Probe>("a")->Heard, "enter down exit up enter down up exit ");
}

TEST_F(GuiInput, HoverEndsWhenSomethingCoversAStillMouse) {
    Show("<Box name='a' class='Probe' size='100'/><Box name='cover' look='cover' active='false'/>");
    Point(PointerMove, CentreOf("a"));
    Get("cover")->SetActive(true);
    // No new input is pushed: the step itself has to notice what now lies under the mouse.
    Run(1);
    EXPECT_EQ(Get<Probe>("a")->Heard, "enter exit ");
}

TEST_F(GuiInput, TwoFingersHoldTwoButtons) {
    Show("<Row><Box name='a' class='Probe' size='100'/><Box name='b' class='Probe' size='100'/></Row>");
    Point(PointerDown, CentreOf("a"), 1);
    Point(PointerDown, CentreOf("b"), 2);
    Point(PointerUp, CentreOf("a"), 1);
    // Unlike the mouse, these pointers cause no "enter".
    EXPECT_EQ(Get<Probe>("a")->Heard, "down up click ");
    EXPECT_EQ(Get<Probe>("b")->Heard, "down ");
}

TEST_F(GuiInput, AFlickScrollsOnWithoutClickingAndStopsWithinTheList) {
    Show(List);
    const Ref<ScrollView> list = Get<ScrollView>("list");
    const Vec2 start = CentreOf("row");
    Pull(start, {0, 300});
    EXPECT_NEAR(list->Distance(), 300, 1);
    Point(PointerUp, start + Vec2(0, 300));
    Run(300);
    EXPECT_GT(list->Distance(), 600);
    EXPECT_LE(list->Distance(), 1600);
    // The list takes over the press once it is dragged, and the row hears the same "up exit" as
    // for a cancel.
    EXPECT_THAT(Get<Probe>("row")->Heard, testing::StartsWith("enter down up exit"));
}

TEST_F(GuiInput, AListPulledPastItsStartResistsAndSpringsBack) {
    Show(List);
    const Ref<ScrollView> list = Get<ScrollView>("list");
    Pull(CentreOf("list"), {0, -300});
    // Pulled by 300, the list follows by less than 200, and the distance is negative before the
    // start.
    EXPECT_THAT(list->Distance(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Point(PointerUp, CentreOf("list") + Vec2(0, -300));
    Run(90);
    EXPECT_NEAR(list->Distance(), 0, 0.01f);
}

TEST_F(GuiInput, WheelBarAndCodeScrollWithinTheRange) {
    Show(List);
    const Ref<ScrollView> list = Get<ScrollView>("list");
    Input::Push({.Is = Wheel, .Position = Canvas::ToPixels(CentreOf("list")), .Scroll = {0, -100}});
    Run(60);
    EXPECT_NEAR(list->ScrollValue(), 1, 1e-4);

    // At the end of the range the bar's handle, 400 * 400 / 2000 = 80 high, is centred 160 below
    // the middle. It has 320 to travel, so pulling it up by 160 lands on half.
    Pull(CentreOf("list") + Vec2(296, -160), {0, 160});
    Point(PointerCancel, {});
    EXPECT_NEAR(list->ScrollValue(), 0.5f, 0.01f);

    const auto rows = list->Content()->Owner()->Children();
    list->ScrollTo(*rows[5]->GetComponent<GuiRect>(), 0.5f, 0.2f);
    Run(20);
    // Row 5 has its middle at 550. Placing that at the middle of the view, 200 down, gives 350.
    EXPECT_NEAR(list->Distance(), 350, 0.1f);
    list->ScrollTo(*rows[0]->GetComponent<GuiRect>());
    EXPECT_NEAR(list->Distance(), 0, 0.1f);
}

TEST_F(GuiInput, ASliderInAListKeepsItsDrag) {
    Show(
        "<Scroll name='list' size='456 400'><Column><Slider name='a' max='10' whole='true'/><Box "
        "height='900'/></Column></Scroll>");
    std::vector<float> values;
    Get<Slider>("a")->OnValueChanged.Add([&](float value) { values.push_back(value); });
    Pull(CentreOf("a"), {80, 200});
    // The press in the middle gives 5 and the pull to the right ends on 7. Ten moves report each
    // whole value once, and the 200 upwards must not scroll the list.
    EXPECT_THAT(values, testing::ElementsAre(5, 6, 7));
    EXPECT_EQ(Get<ScrollView>("list")->Distance(), 0);
}

TEST_F(GuiInput, AnEntryEditsWholeCharactersWithinItsLimit) {
    Show("<Entry name='a' limit='6'/>");
    const Ref<TextEntry> entry = Get<TextEntry>("a");
    std::string submitted;
    entry->OnSubmit.Add([&](const std::string& text) { submitted = text; });
    const auto press = [](Key key) {
        Input::PushKey(key, true);
        Input::PushKey(key, false);
    };

    Input::PushText("unheard");
    Click(CentreOf("a"));
    // The newline is dropped. A flag counts as two towards the limit, so the first four characters
    // use 5 of 6 and the second flag is left out whole. The caret then moves back before "cd",
    // backspace removes the remaining flag, and the 3 places left take only "赛12".
    Input::PushText("ễ\n🏁cd🏁");
    press(Key::Left);
    press(Key::Left);
    press(Key::Backspace);
    Input::PushText("赛1234");
    press(Key::Return);
    Run(1);
    EXPECT_EQ(submitted, "ễ赛12cd");
    EXPECT_FALSE(entry->HasFocus());
}

TEST_F(GuiInput, EscapeOrAPressElsewhereLeavesAnEntryAndNothingMore) {
    Show("<Entry name='a'/>");
    Click(CentreOf("a"));
    Input::PushKey(Key::Escape, true);
    Run(1);
    EXPECT_FALSE(TextEntry::Focused());
    // The entry uses up the key, so nothing else sees Escape as pressed in this frame.
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));

    Click(CentreOf("a"));
    EXPECT_TRUE(Input::IsTextEntryOn());
    Click({10, 10});
    EXPECT_FALSE(Input::IsTextEntryOn());
}

}  // namespace
}  // namespace vx
