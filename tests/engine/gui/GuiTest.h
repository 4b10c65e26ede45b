/// A canvas of 2000 by 1125 with a template on it, and real input for it.
#pragma once

#include "engine/gui/Canvas.h"
#include "engine/platform/Input.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "tests/support/TestSupport.h"

namespace vx::test {

struct GuiTest : testing::Test {
    ~GuiTest() override { Loop::Shutdown(); }

    /// Replaces what is shown by a panel with these children.
    void Show(const std::string& children) {
        if (panel) panel->DestroyNow();
        panel = Instantiate(Template::Parse("<Panel>" + children + "</Panel>"), Canvas::Instance()->Root());
    }

    template <class T = GuiRect>
    Ref<T> Get(std::string_view name) const {
        return panel->FindDescendant(name)->GetComponent<T>();
    }

    /// "left top width height", as a template counts them.
    std::string PlaceOf(std::string_view name) const {
        const Rect rect = Get(name)->WorldRect();
        return fmt::format("{} {} {} {}", RoundToInt(rect.x), RoundToInt(Canvas::Height - rect.Max().y),
                           RoundToInt(rect.width), RoundToInt(rect.height));
    }

    Vec2 CentreOf(std::string_view name) const { return Get(name)->WorldRect().Center(); }

    static void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) Loop::Step();
    }
    static void Point(InputEvent::Kind kind, Vec2 point, int pointer = InputEvent::Mouse) {
        Input::PushPointer(kind, Canvas::ToPixels(point), pointer);
        Loop::Step();
    }
    static void Click(Vec2 point) {
        Point(InputEvent::Kind::PointerDown, point);
        Point(InputEvent::Kind::PointerUp, point);
    }
    /// Leaves the pointer down.
    static void Pull(Vec2 from, Vec2 by) {
        Point(InputEvent::Kind::PointerDown, from);
        for (float step = 1; step <= 10; ++step) Point(InputEvent::Kind::PointerMove, from + by * step / 10.f);
    }

    Ref<SceneObject> panel;
};

}  // namespace vx::test
