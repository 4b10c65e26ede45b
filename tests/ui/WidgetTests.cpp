/*
 * Makes single widgets and effects from short templates, taps or animates them, and checks the
 * callbacks they raise and the sizes, texts and positions they reach. Callbacks append to a string
 * or a list, so a test compares the order of events as well as their number. Time passes only
 * while the loop is stepped, which makes the state after a given run predictable. The animation
 * tests also cover what happens when two animations share an object, or when the object goes away
 * first.
 */
#include "data/rewards/Price.h"
#include "data/texts/LocalizationData.h"
#include "engine/render/Rendering.h"
#include "tests/ui/UITest.h"
#include "ui/Extensions.h"
#include "ui/effects/EasedAnimations.h"
#include "ui/effects/UICurrencyReceivedEffect.h"
#include "ui/effects/UI_ParticleSystem.h"
#include "ui/widgets/ScrollSnap.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/UITabController.h"
#include "ui/widgets/UIToggle.h"

namespace vx {
namespace {

using Widgets = UITest;

// Joins the texts without anything between them, so the expected strings hold only when no other
// text shows in the element.
std::string ShownTexts(const Ref<Component>& element) {
    std::string all;
    for (const auto& text : element->Owner()->GetComponentsInChildren<Text>()) all += text->GetText();
    return all;
}

TEST_F(Widgets, AButtonTellsClicksFromSlidesAndLongPresses) {
    struct Case {
        const char* Attributes;
        int Taps;
        Vec2 Slide;
        float Held;
        const char* Raised;
    };
    // Two quick taps raise the double click before the second click. A slide of 80 raises nothing,
    // and a long press still counts as one click. With allowLongClick off, two presses of 0.25 s
    // raise no click at all, yet still make a double click.
    for (const Case& each : {Case{"", 1, {}, 0.05f, "click "}, Case{"", 2, {}, 0.05f, "click double click "},
                             Case{"", 1, {80, 0}, 0.05f, ""}, Case{"", 1, {}, 0.6f, "click "},
                             Case{R"(allowLongClick="false")", 2, {}, 0.25f, "double "}}) {
        const auto button =
            Make<UIButton>(fmt::format(R"(<Use widget="Button" width="400" x="0" {}/>)", each.Attributes));
        std::string raised;
        button->Click = [&] { raised += "click "; };
        button->DoubleClick = [&] { raised += "double "; };
        for (int tap = 0; tap < each.Taps; ++tap) Tap(button, each.Slide, each.Held);
        EXPECT_EQ(raised, each.Raised);
        // Removed at once, so that the next case's button does not share its place with this one.
        button->Owner()->DestroyNow();
    }
}

TEST_F(Widgets, AButtonDisabledBeforeItShowsStaysSo) {
    const auto button = Make<UIButton>(R"(<Use widget="Button" width="400" x="0" badge="true" active="false"/>)");
    std::string raised;
    button->Click = [&] { raised += "click"; };
    button->ClickDisabled = [&] { raised += "disabled"; };
    // The disabled state and the badge are set while the button is still inactive, and must
    // survive its first activation.
    button->Enable(false);
    button->SetBadge(3);
    button->SetActive(true);
    Tap(button);
    EXPECT_EQ(raised, "disabled");
    EXPECT_EQ(ShownTexts(button), "3");
}

TEST_F(Widgets, AButtonShowsEachKindOfPrice) {
    const auto button = Make<UIButton>(R"(<Use widget="PriceButton"/>)");
    const auto shown = [&](const Price& price, bool shorten) {
        button->SetPrice(price, true, shorten);
        return ShownTexts(button);
    };
    EXPECT_EQ(shown({.Currencies = {{CurrencyType::Soft, 25'000}}}, false), "25,000");
    EXPECT_EQ(shown({.Currencies = {{CurrencyType::Soft, 25'000}}}, true), "25K");
    // This currency shows two numbers instead of the amount alone.
    EXPECT_EQ(shown({.Currencies = {{CurrencyType{2001}, 30}}}, true), "0/30");
    EXPECT_EQ(shown({}, false), "Free");
}

TEST_F(Widgets, TabsShowOneContentAndPassOnClicksOfDisabledOnes) {
    // The names in goTabContent refer to the two objects below. There are three tabs but only two
    // contents, and the third tab is the one that gets disabled.
    const auto tabs = Make<UITabController>(R"(<Box>
        <Use widget="Tabs" width="900" x="0" goTabContent="a b"><Use widget="Tab" title="T" repeat="3"/></Use>
        <Object name="a"/><Object name="b"/></Box>)");
    std::string raised;
    tabs->OnTabChanged = [&](int tab, bool clicked) { raised += fmt::format("{}{} ", tab, clicked ? "!" : ""); };
    tabs->OnDisabledTabClicked = [&](int tab) { raised += fmt::format("no{}", tab); };
    tabs->EnableTab(2, false);
    // The first tab is selected in these frames without a click, which adds "0 ". The callbacks
    // must be set before that.
    RunFor(0.1f);
    // The first tap on tab 1 adds "1! ", the second changes nothing and stays silent, and the
    // disabled tab 2 adds "no2".
    for (const int tab : {1, 1, 2}) Tap(tabs->btnTabs[tab]);
    // A slide is not a click, so it adds nothing to the string.
    Tap(tabs->btnTabs[1], {80, 0});
    EXPECT_EQ(raised, "0 1! no2");
    EXPECT_FALSE(tabs->goTabContent[0]->IsActive());
    EXPECT_TRUE(tabs->goTabContent[1]->IsActive());
    EXPECT_FALSE(tabs->btnTabs[0]->GetComponent<Plate>()->IsSelected());
    EXPECT_TRUE(tabs->btnTabs[1]->GetComponent<Plate>()->IsSelected());
}

TEST_F(Widgets, AToggleGoesRoundItsOptionsFromAnyIndex) {
    const auto toggle = Make<UIToggle>(R"(<Use widget="Toggle"/>)");
    // With two options, -5 wraps round to 1, since -5 + 3 * 2 = 1. The next taps therefore give 0,
    // 1 and 0. The % operator alone would give -1.
    toggle->SetIndex(-5);
    std::vector<int> indexes;
    toggle->OnChanged = [&] { indexes.push_back(toggle->Index()); };
    for (int tap = 0; tap < 3; ++tap) Tap(toggle);
    EXPECT_THAT(indexes, testing::ElementsAre(0, 1, 0));
}

TEST_F(Widgets, ABarKeepsItsLeastFillAndItsAnimationEndsWithIt) {
    const auto bar = Make<UIProgressBar>(R"(<Use widget="Bar" width="304" minFill="20"/>)");
    // A full bar is 300 wide, 4 less than the widget. Progress 1.5 is held at 300 and 0.5 gives
    // 150, while 0.01 would give 3 and is raised to the least fill of 20.
    for (const auto& [progress, width] : {std::pair{1.5f, 300}, {0.5f, 150}, {0.01f, 20}}) {
        bar->Set(progress);
        EXPECT_EQ(bar->GetFillWidth(), width);
    }
    const Task<> animation = Extensions::AnimProgressLinear(bar, 1, 10);
    // The bar goes while its animation is under way. The task must then complete, or whoever
    // awaits it would wait for good.
    bar->Owner()->Destroy();
    RunFor(0.1f);
    EXPECT_TRUE(animation.IsCompleted());
}

TEST_F(Widgets, TwoPositionAnimationsOfOneObjectTakeTurns) {
    const auto object = SceneObject::Create();
    const Task<> first = Extensions::AnimPosition(object, {100, 0, 0}, 15);
    // Its task is not kept, yet the animation must still run to its end once the first is done.
    Extensions::AnimPosition(object, {100, 50, 0}, 15);
    // Only the second animation moves y, so any y other than 0 before the first is complete means
    // that the two overlapped.
    for (; !first.IsCompleted(); Loop::Step()) ASSERT_EQ(object->LocalPosition().y, 0);
    RunFor(1);
    EXPECT_EQ(object->LocalPosition(), Vec3(100, 50, 0));
}

TEST_F(Widgets, OpposingFadesAndScalesEachEndAndKeepTheOtherAxesAsTheyWere) {
    struct Case {
        const char* Name;
        Task<> (*Animate)(Ref<SceneObject> object, float to, float speed);
        // Returns a vector even for the fade, which puts its alpha into x, so that one comparison
        // serves all cases.
        Vec3 (*Read)(const SceneObject& object);
        Vec3 End;
    };
    const Case cases[] = {
        {"fade",
         [](Ref<SceneObject> object, float to, float speed) {
             return Extensions::AnimFade(object->GetComponent<GuiRect>(), to, speed);
         },
         [](const SceneObject& object) { return Vec3(object.GetComponent<GuiRect>()->Alpha(), 0, 0); },
         {0, 0, 0}},
        {"scale x",
         [](Ref<SceneObject> object, float to, float speed) { return Extensions::AnimScaleX(object, to, speed); },
         [](const SceneObject& object) { return object.LocalScale(); },
         {0, 0.7f, 0.9f}},
        {"scale y",
         [](Ref<SceneObject> object, float to, float speed) { return Extensions::AnimScaleY(object, to, speed); },
         [](const SceneObject& object) { return object.LocalScale(); },
         {0.5f, 0, 0.9f}},
    };
    for (const Case& each : cases) {
        const auto object = Make<GuiRect>(R"(<Box size="100 100"/>)")->Owner();
        object->GetComponent<GuiRect>()->SetAlpha(0.5f);
        object->SetLocalScale({0.5f, 0.7f, 0.9f});
        // Both run at once towards opposite ends. The one to 0 is slower and ends last, so its
        // value is the one that remains.
        const Task<> up = each.Animate(object, 1, 10);
        const Task<> down = each.Animate(object, 0, 5);
        RunFor(0.1f);
        // Disturbs all axes midway. The expected ends still hold the 0.7 and 0.9 from the start,
        // so an animation must write back the axes it does not animate as it found them.
        object->SetLocalScale({2, 2, 2});
        RunFor(3);
        EXPECT_TRUE(up.IsCompleted() && down.IsCompleted()) << each.Name;
        EXPECT_EQ(each.Read(*object), each.End) << each.Name << ", which ended last";
        object->DestroyNow();
    }
}

TEST_F(Widgets, AScreenRectangleIsInPixelsFromTheTopLeft) {
    const auto element = Make<GuiRect>(R"(<Box size="200 100" left="100" top="50"/>)");
    // At 1280x720 a unit is 0.64 pixels, so left 100 becomes 64. The taller screen keeps that
    // scale and splits its 301 extra rows: 32 + 150.5 rounds to 183. On the wide one a unit is one
    // pixel and the left edge moves in by 500.
    for (const auto& [width, height, rect] : {std::tuple{1280, 720, Rect{64, 32, 128, 64}},
                                              {1280, 1021, Rect{64, 183, 128, 64}},
                                              {3436, 1125, Rect{600, 50, 200, 100}}}) {
        Screen::SetSize(width, height);
        EXPECT_EQ(Extensions::ScreenSpaceRect(*element), rect) << width << 'x' << height;
    }
}

TEST_F(Widgets, ATemplatesTextIsSpacedWhereJapaneseMayBreak) {
    LocalizationData::ChangeLocalization(LanguageType::JPN);
    const auto label = Make<Text>(R"(<Text text="@Currency_CarKeyBronze_name"/>)");
    EXPECT_EQ(label->GetText(), "銅の キー");
    // The label already exists, so it must take up the new language by itself.
    LocalizationData::ChangeLocalization(LanguageType::EN);
    EXPECT_EQ(label->GetText(), "Bronze keys");
}

TEST_F(Widgets, ALongDragTurnsOnePage) {
    const auto snap = Make<HorizontalScrollSnap>(R"(<Scroll class="HorizontalScrollSnap" axis="horizontal" wheel="false"
        size="400 400"><Row><Box size="400 400" repeat="5"/></Row></Scroll>)");
    snap->SnapToPage(1, true);
    // The drag is longer than a page of 400, yet it may turn only one. Page 2 of the pages 0 to 4
    // lies at 2 / 4 = 0.5 of the scroll range.
    Tap(snap, {-500, 0});
    RunFor(1.5f);
    EXPECT_EQ(snap->CurrentPage, 2);
    EXPECT_FLOAT_EQ(snap->ScrollValue(), 0.5f);
}

TEST_F(Widgets, ParticlesStayWithinTheirPoolAndDieOut) {
    const auto system = Make<UI_ParticleSystem>(R"(<Box class="UI_ParticleSystem" duration="0.5" emissionRate="100">
        <Image name="images" sprite="coin" repeat="10"/></Box>)");
    // Without the argument true, idle images of the pool are left out of the count.
    const auto live = [&] { return system->Owner()->GetComponentsInChildren<Image>().size(); };
    RunFor(0.1f);
    // Six frames have run and brought one particle each, although 100 a second would make ten.
    EXPECT_EQ(live(), 6u);
    RunFor(0.3f);
    // Twenty-four frames have passed by now, but the pool has only ten images.
    EXPECT_EQ(live(), 10u);
    RunFor(1);
    EXPECT_EQ(live(), 0u);
}

TEST_F(Widgets, FlyingCurrencyEndsAtItsTargetAndRemovesItself) {
    const auto effect = Controller->GetCurrencyReceivedEffect();
    effect->Play(Assets::Load<Sprite>("coin"), {500, 300}, {1500, 1000}, 5);
    RunFor(0.1f);
    // Fetched while the icons are in flight and kept, as its last position is read after the
    // effect has gone.
    const auto icon = effect->Owner()->GetComponentInChildren<Image>();
    RunFor(1.3f);
    EXPECT_TRUE(effect.IsAlive());
    RunFor(1);
    EXPECT_FALSE(effect.IsAlive());
    // Local positions are measured from the middle of the canvas, so half its size is taken off
    // the target. On a canvas of 2000 by 1125, the target (1500, 1000) would become (500, 437.5).
    EXPECT_LT(
        glm::distance(icon->Owner()->LocalPosition(), Vec3(Vec2(1500, 1000) - Canvas::Instance()->Size() / 2.0f, 0)),
        1);
}

}  // namespace
}  // namespace vx
