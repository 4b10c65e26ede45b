/// The line `monkey`: seeded random input, which finds crashes and screens with no way out.

#include <array>

#include "engine/gui/Canvas.h"
#include "engine/gui/widgets/TextEntry.h"
#include "tools/drive/script/Driver.h"
#include "tools/drive/script/Targets.h"

namespace vx::drive {
namespace {

constexpr float StuckSeconds = 60;
constexpr float LookingSeconds = 0.25f;
constexpr std::array Keys{Key::Escape, Key::Escape, Key::Left, Key::Right, Key::Space, Key::Down, Key::Return};
constexpr std::array Typings{"Max",    " ", "Đường 7", "<color=#f00>x", "赛车手", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                             "'\"%{0}"};
/// Mostly as hasty as a player can be, now and then long enough for a sequence to end.
constexpr std::array Pauses{0.f, 0.f, 0.1f, 0.1f, 0.3f, 0.3f, 0.6f, 2.f};

/// The centres of the handlers that a press would reach.
std::vector<Vec2> PressablePoints() {
    std::vector<Vec2> points;
    for (const Ref<GuiRect>& element : ShownElements()) {
        const Rect seen = element->GetComponent<PointerHandler>() ? element->VisibleRect() : Rect();
        if (!seen.IsEmpty() && Canvas::Instance()->Pointers().HandlerAt(seen.Center()) == element->Owner())
            points.push_back(seen.Center());
    }
    return points;
}

std::vector<Vec2> AwaitPressablePoints(Driver& driver) {
    for (int looks = 0; looks < int(StuckSeconds / LookingSeconds); ++looks) {
        if (std::vector<Vec2> points = PressablePoints(); !points.empty()) return points;
        driver.Run(LookingSeconds);
    }
    throw std::runtime_error("nothing could be pressed for a minute");
}

void ActAtRandom(Driver& driver) {
    // The distributions of the standard library differ between its versions; its engines do not.
    const auto below = [&](size_t count) { return driver.Random()() % count; };
    const auto pick = [&](const auto& list) { return list[below(list.size())]; };
    const auto spread = [&](size_t reach) { return float(below(2 * reach + 1)) - float(reach); };

    const Vec2 point = pick(AwaitPressablePoints(driver));
    const size_t percent = below(100);
    if (TextEntry::Focused() && percent < 60)
        Input::PushText(pick(Typings));
    else if (percent < 78)
        Click(driver, point);
    else if (percent < 86)
        Drag(driver, point, {spread(600), spread(400)});
    else if (percent < 90)
        TurnWheel(driver, point, spread(5));
    else
        HoldKey(driver, pick(Keys), 0);
    driver.Run(pick(Pauses));
}

const RegisterLine line("monkey", [](Driver& driver, Words& words) {
    for (int left = RoundToInt(words.Number()); left > 0; --left) ActAtRandom(driver);
});

}  // namespace
}  // namespace vx::drive
