/*
 * Drives the panel controller through showing, closing, waiting and blocked input, and checks
 * which panels are alive after a given time. A small popup counts its repeated initialisations and
 * its ticks, and can be told to fail or to stop the back key. Closing takes time, so the tests
 * step the loop between an action and its check, and the lengths of those runs decide whether a
 * panel is still leaving or already gone.
 */
#include "engine/platform/Input.h"
#include "engine/scene/ComponentType.h"
#include "tests/ui/UITest.h"
#include "ui/tutorial/UITutorialPanel.h"

namespace vx {

class TestPopup : public UIPanelBase {
public:
    void InitComponents() override {
        // ShowPopup({true}) ends up here and makes the panel fail while it is being shown. The
        // popups shown without parameters pass.
        if (paramList.Get<bool>(0)) throw std::runtime_error("no such car");
    }
    void ReInitComponents() override { ++ReInits; }
    void UpdateSeconds(DateTime) override { ++Ticks; }
    // True keeps the back key from closing this panel and those below it.
    bool IsHideClose() override { return StopsBackKey; }
    Ref<UIButton> CloseButton() const { return closeButton; }

    int ReInits = 0;
    int Ticks = 0;
    bool StopsBackKey = false;

    BOOST_DESCRIBE_CLASS(TestPopup, (UIPanelBase), (), (), ())
};
VX_COMPONENT(TestPopup);

namespace {

struct Panels : UITest {
    Ref<TestPopup> ShowPopup(ParamList parameters = {}) {
        const auto popup = Make<TestPopup>(R"(<Panel class="TestPopup" use="Popup" title="Test"/>)");
        Controller->ShowPanel(popup, std::move(parameters));
        return popup;
    }

    static void PressBack() {
        // Both the press and the release are queued before a frame runs. The half second after
        // them gives a closing panel time to leave.
        Input::PushKey(Key::Escape, true);
        Input::PushKey(Key::Escape, false);
        RunFor(0.5f);
    }
};

TEST_F(Panels, TheBackKeyDoesNotReachThroughADialogAboveTheShell) {
    const auto popup = ShowPopup();
    // Placed on the canvas root, so the controller does not have it among its panels, yet it must
    // still hold back the key.
    const auto dialog = Instantiate(Template::Parse(R"(<Plate look="cover"/>)"), Canvas::Instance()->Root());
    PressBack();
    EXPECT_TRUE(popup.IsAlive());
    dialog->DestroyNow();
    PressBack();
    EXPECT_FALSE(popup.IsAlive());
}

TEST_F(Panels, AWaitEndsOnlyWhenThePanelHasLeft) {
    const Task<> wait = Controller->ShowPanelAndWait<UITutorialTextBubble>();
    const auto bubble = Controller->GetPanel<UITutorialTextBubble>();
    RunFor(1);
    bubble->Close();
    // After 0.1 s the bubble is still leaving, so the wait must go on; 0.4 s after Close() it must
    // be over.
    RunFor(0.1f);
    EXPECT_FALSE(wait.IsCompleted());
    RunFor(0.3f);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(bubble.IsAlive());
    EXPECT_TRUE(Controller->Panels().empty());
}

TEST_F(Panels, OneShownAgainWhileItLeavesStays) {
    const auto popup = ShowPopup();
    RunFor(0.5f);
    popup->Close();
    // Short enough that the popup is still on its way out. Showing its type again must then revive
    // this same object, which is why ReInits becomes 1.
    RunFor(0.05f);
    Controller->ShowPanel<TestPopup>();
    RunFor(1);
    EXPECT_EQ(popup->ReInits, 1);
    EXPECT_TRUE(Controller->IsPanelAlive<TestPopup>());
    Tap(popup->CloseButton());
    RunFor(0.5f);
    EXPECT_FALSE(popup.IsAlive());
}

TEST_F(Panels, OneShownRightAfterAllWereClosedIsANewOne) {
    Controller->ShowPanel<UITutorialTextBubble>();
    const auto old = Controller->GetPanel<UITutorialTextBubble>();
    // Keeps the closed bubble alive but hidden, where a later ShowPanel could pick it up again.
    // CloseAllPanel() has to end it for good, so the next one shown is new and its wait is not
    // ended by the old one.
    old->DestroyWhenHide = false;
    old->Close();
    RunFor(0.5f);
    ASSERT_TRUE(Controller->CloseAllPanel().IsCompleted());
    const Task<> wait = Controller->ShowPanelAndWait<UITutorialTextBubble>();
    RunFor(0.5f);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_FALSE(wait.IsCompleted());
}

TEST_F(Panels, TheBackKeyClosesFromTheTopUntilOneStopsIt) {
    const auto bottom = ShowPopup(), middle = ShowPopup(), top = ShowPopup();
    middle->StopsBackKey = true;
    PressBack();
    // The first press closes the top popup; the second is stopped by the middle one, so the bottom
    // one stays too.
    PressBack();
    EXPECT_THAT(Controller->Panels(), testing::ElementsAre(bottom, middle));
}

TEST_F(Panels, BlockedInputSparesThoseShownLater) {
    const auto earlier = ShowPopup();
    // Blocks only the panels that exist now, so the tap on the earlier popup does nothing while
    // the later one closes.
    Controller->SetInputEnabled(false);
    Tap(earlier->CloseButton());
    const auto later = ShowPopup();
    Tap(later->CloseButton());
    RunFor(0.5f);
    EXPECT_TRUE(earlier.IsAlive());
    EXPECT_FALSE(later.IsAlive());
}

TEST_F(Panels, TickAtOnceAndThenEverySecond) {
    const auto popup = ShowPopup();
    EXPECT_EQ(popup->Ticks, 1);
    // One tick came with the showing and three more follow in 3.5 s, which makes 4. The extra half
    // second keeps the check clear of the moment of a tick.
    RunFor(3.5f);
    EXPECT_EQ(popup->Ticks, 4);
}

TEST_F(Panels, OneThatCannotBeShownLeavesNothingBehind) {
    const test::LogCapture log;
    // The wait must be over at once when the panel fails, or its caller would wait for a panel
    // that never closes.
    EXPECT_TRUE(Controller->ShowPanelAndWait<TestPopup>().IsCompleted());
    const auto failing = ShowPopup({true});
    RunFor(0.1f);
    EXPECT_FALSE(failing.IsAlive());
    EXPECT_TRUE(Controller->Panels().empty());
    EXPECT_THAT(log.Text(), testing::ContainsRegex("TestPopup cannot be shown.*no such car"));
}

}  // namespace
}  // namespace vx
