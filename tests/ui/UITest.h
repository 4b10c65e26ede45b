/// A canvas with the real widgets, the real balance data and a pointer.
#pragma once

#include "engine/gui/Canvas.h"
#include "engine/scene/Loop.h"
#include "tests/support/TestSupport.h"
#include "tests/support/data/TestData.h"
#include "ui/UIController.h"

namespace vx {

// GoogleTest makes a new fixture for each test, so the data is loaded before each one and the loop
// shut down after it.
struct UITest : testing::Test {
    UITest() { test::LoadDataBase(); }
    ~UITest() override { Loop::Shutdown(); }

    static void RunFor(float seconds) {
        // Sixty frames make a second: 0.05 s is three steps.
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) Loop::Step();
    }

    template <class T>
    static Ref<T> Make(const std::string& xml) {
        // The argument true takes in inactive components, so a template with active="false" can be
        // made too.
        return Instantiate(Template::Parse(xml), UIController::Instance()->Owner())->GetComponentInChildren<T>(true);
    }

    static Vec2 CentreOf(const Ref<Component>& element) {
        return element->GetComponent<GuiRect>()->WorldRect().Center();
    }

    /// Presses, slides by `slide`, and releases after `held` seconds.
    static void Tap(const Ref<Component>& element, Vec2 slide = {}, float held = 0.05f) {
        PointerRouter& pointers = Canvas::Instance()->Pointers();
        // Read once, before the press, so that an element that follows the drag does not move the
        // point of release.
        const Vec2 centre = CentreOf(element);
        pointers.Press(PointerRouter::Mouse, centre);
        pointers.Move(PointerRouter::Mouse, centre + slide);
        RunFor(held);
        pointers.Release(PointerRouter::Mouse, centre + slide);
        RunFor(0.05f);
    }

    // Initialised before the constructor's body, so the controller is fetched ahead of
    // LoadDataBase().
    Ref<UIController> Controller = UIController::Instance();
};

}  // namespace vx
