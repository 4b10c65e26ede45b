/// The lines `monkey` and `monkey-until`: seeded random input, which finds crashes and screens with no way out.

#include <fmt/ranges.h>

#include <array>
#include <deque>
#include <map>
#include <ostream>
#include <set>

#include "base/Clock.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/widgets/TextEntry.h"
#include "tools/drive/script/Driver.h"
#include "tools/drive/script/Targets.h"

namespace vx::drive {
namespace {

// With LookingSeconds this makes 60 / 0.25 = 240 looks before the monkey gives up.
constexpr float StuckSeconds = 60;
constexpr float LookingSeconds = 0.25f;
constexpr int MostInputsToTheWayOut = 1500;
// The chance of each favourite in turn: with two on screen, the first is taken in 50% of cases,
// the second in 25%, and the rest goes on to the ordinary choice.
constexpr size_t FavouritePercent = 50;
constexpr size_t InputsRemembered = 20;
// Escape stands twice, so it is drawn in 2 of 7 cases.
constexpr std::array Keys{Key::Escape, Key::Escape, Key::Left, Key::Right, Key::Space, Key::Down, Key::Return};
constexpr std::array Typings{"Max",    " ", "Đường 7", "<color=#f00>x", "赛车手", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                             "'\"%{0}"};
/// Mostly as hasty as a player can be, now and then long enough for a sequence to end.
constexpr std::array Pauses{0.f, 0.f, 0.1f, 0.1f, 0.3f, 0.3f, 0.6f, 2.f};

// The handler at the centre has to be the element's own object, so one that is covered or lets the
// pointer through does not count. A null element gives an empty rectangle and is not pressable,
// which FindWayTo relies on.
bool IsPressable(const Ref<GuiRect>& element) {
    const Rect seen = element && element->GetComponent<PointerHandler>() ? element->VisibleRect() : Rect();
    return !seen.IsEmpty() && Canvas::Instance()->Pointers().HandlerAt(seen.Center()) == element->Owner();
}

// Holds what one line's run of inputs has to remember. Every choice is drawn from the driver's
// generator, so the number and order of the draws decide what a seed leads to: one more draw
// anywhere changes all that follow.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver) {}

    /// A failure is told with the inputs that led to it.
    void ActWhile(const std::function<bool()>& goesOn, size_t escapePercent = 0) {
        try {
            // The condition is called inside the try, so that a failure it throws is told with the
            // inputs as well. The count grows only once an input and its pause are done: a failure
            // during the fifth reads "after 4 inputs", though the fifth is already listed.
            for (; goesOn(); ++Inputs) Act(escapePercent);
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}\n  after {} inputs, ending with:\n    {}", failure.what(), Inputs,
                                                 fmt::join(latest, "\n    ")));
        }
    }

    int Inputs = 0;
    // Names of objects, not paths as FindTarget takes them.
    std::set<std::string> Favourites;
    std::set<std::string> PanelsSeen;

private:
    // The distributions of the standard library differ between its versions; its engines do not.
    size_t Below(size_t count) { return driver.Random()() % count; }
    // A whole number from -reach to reach: Spread(5) takes 0 to 10 from Below(11) and subtracts 5.
    float Spread(size_t reach) { return float(Below(2 * reach + 1)) - float(reach); }
    // The list must not be empty, as Below would divide by zero.
    auto Pick(const auto& list) { return list[Below(list.size())]; }

    /// Left to pure chance, it would stay on the screens with the most buttons and hardly ever get to a race.
    Ref<GuiRect> Choose(const std::vector<Ref<GuiRect>>& elements) {
        for (const Ref<GuiRect>& element : elements)
            if (Favourites.contains(element->Owner()->Name()) && Below(100) < FavouritePercent) return element;
        // Counts by name, so buttons that share a name share their count, also across screens. A
        // name not met before starts at 0.
        const auto uses = [&](const Ref<GuiRect>& element) -> int& { return timesChosen[element->Owner()->Name()]; };
        // Of two drawn at random the less used wins, and the first on a tie. That favours fresh
        // buttons without ruling out the others.
        const Ref<GuiRect> one = Pick(elements), other = Pick(elements);
        const Ref<GuiRect> fresher = uses(one) <= uses(other) ? one : other;
        ++uses(fresher);
        return fresher;
    }

    Ref<GuiRect> AwaitPressable() {
        // The elements are gathered anew at each look, since the screen changes in between. The
        // key in the loop is pressed at every 40th look, about each ten seconds.
        for (int looks = 0; looks < int(StuckSeconds / LookingSeconds); ++looks) {
            std::vector<Ref<GuiRect>> elements = ShownElements();
            std::erase_if(elements, std::not_fn(IsPressable));
            if (!elements.empty()) return Choose(elements);
            // A notice with no button, such as that of maintenance, closes with this key.
            if (looks % 40 == 39) HoldKey(driver, Key::Escape, 0);
            driver.Run(LookingSeconds);
        }
        throw std::runtime_error("nothing could be pressed for a minute");
    }

    // Has to be called before the input is sent, so that the one that brings on a failure is the
    // last in the list.
    void Note(std::string_view action, std::string_view object) {
        latest.push_back(fmt::format("{:.2f} s: {} {}", Clock::RealTime(), action, object));
        if (latest.size() > InputsRemembered) latest.pop_front();
    }

    void Press(Key key) {
        Note("key", key == Key::Escape ? "Escape" : "for driving");
        HoldKey(driver, key, 0);
    }

    void Act(size_t escapePercent) {
        const Ref<GuiRect> element = AwaitPressable();
        // Noted before the input, which may close the panel.
        for (const Ref<SceneObject>& panel : VisiblePanels()) PanelsSeen.insert(panel->Name());
        // The point and the name are taken before any frame passes, after which the element may be
        // gone.
        const Vec2 point = element->VisibleRect().Center();
        const std::string target = TargetOf(*element->Owner());
        // With an entry focused, 0 to 59 types, and clicks keep only 60 to 77. Otherwise 0 to 77
        // clicks. In both cases 8 in 100 drag, 4 turn the wheel and 10 press a key.
        const size_t percent = Below(100);
        // Drawn even when escapePercent is 0, where it never holds.
        if (Below(100) < escapePercent) {
            Press(Key::Escape);
        } else if (TextEntry::Focused() && percent < 60) {
            const char* typing = Pick(Typings);
            Note("type", typing);
            Input::PushText(typing);
        } else if (percent < 78) {
            Note("click", target);
            Click(driver, point);
        } else if (percent < 86) {
            Note("drag", target);
            Drag(driver, point, {Spread(600), Spread(400)});
        } else if (percent < 90) {
            Note("wheel", target);
            TurnWheel(driver, point, Spread(5));
        } else {
            Press(Pick(Keys));
        }
        driver.Run(Pick(Pauses));
    }

    Driver& driver;
    std::deque<std::string> latest;
    std::map<std::string, int> timesChosen;
};

// `monkey 200 Race Next` makes 200 inputs and favours objects named Race or Next. A count of zero
// or less makes none and still prints the summary.
void ActAtRandom(Driver& driver, Words& words) {
    const int count = RoundToInt(words.Number());
    Monkey monkey(driver);
    while (!words.AtEnd()) monkey.Favourites.insert(words.Next());
    monkey.ActWhile([&] { return monkey.Inputs < count; });
    driver.Out() << fmt::format("monkey: {} inputs on {}\n", count, fmt::join(monkey.PanelsSeen, " "));
}

// Stops as soon as the target could be pressed, without pressing it. If it can be from the start,
// no input is made.
void FindWayTo(Driver& driver, Words& words) {
    constexpr size_t EscapePercent = 40;
    const std::string target = words.Next();
    Monkey monkey(driver);
    monkey.ActWhile(
        [&] {
            if (monkey.Inputs > MostInputsToTheWayOut) throw std::runtime_error("there is no way to " + target);
            // Looked up at every call, as the target may not exist until the right screen opens.
            return !IsPressable(FindTarget(target));
        },
        EscapePercent);
}

const RegisterLine lines[] = {{"monkey", ActAtRandom}, {"monkey-until", FindWayTo}};

}  // namespace
}  // namespace vx::drive
