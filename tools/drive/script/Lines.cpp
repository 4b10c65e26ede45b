/// The lines that wait, act and look, none of which needs the game.

#include <fmt/format.h>

#include <ostream>

#include "base/Clock.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/widgets/ScrollView.h"
#include "engine/gui/widgets/TextEntry.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Template.h"
#include "tools/drive/script/Driver.h"
#include "tools/drive/script/Targets.h"

namespace vx::drive {
namespace {

// Used by `wait` and `wait-gone` when the line gives no number of its own.
constexpr float DefaultWaitSeconds = 30;
/// How long a line gives its target to turn up, come free or show a text, as a player would.
constexpr float PatienceSeconds = 3;
constexpr float ScrollingSeconds = 0.5f;

// An element without any area, such as a mere holder of others, counts as visible as soon as
// FindTarget finds it. One with an area must also have some of it in view.
bool IsVisible(const std::string& target) {
    const Ref<GuiRect> element = FindTarget(target);
    return element && (!element->VisibleRect().IsEmpty() || element->WorldRect().IsEmpty());
}

/// Turns the wheel over a list until the element is well within it.
void ScrollIntoView(Driver& driver, const std::string& target) {
    constexpr int MostTurns = 100;
    constexpr float UnitsPerNotch = 200;
    // The target is looked up anew at each turn, because frames pass in between and may remove or
    // replace it. The bound ends the loop for a list that keeps moving without bringing the target
    // into view.
    for (int turn = 0; turn < MostTurns; ++turn) {
        const Ref<GuiRect> element = FindTarget(target);
        if (!element || element->VisibleRect().Contains(element->WorldRect().Center())) return;
        const Ref<ScrollView> list = element->Owner()->GetComponentInParent<ScrollView>();
        if (!list) return;
        const Vec2 middle = list->GetRect().VisibleRect().Center();
        const Vec2 way = element->WorldRect().Center() - middle;
        const float before = list->Distance();
        // One notch for each 200 units between the element and the middle of the list: a way.x of
        // 600 gives 3 notches in a horizontal list, a way.y of -600 gives 3 in a vertical one.
        TurnWheel(driver, middle, (list->IsHorizontal() ? way.x : -way.y) / UnitsPerNotch);
        driver.Run(ScrollingSeconds);
        // The wheel no longer moves the list, so further turns would only use up time. Reach then
        // tells whether the target can be pressed as it is.
        if (list->Distance() == before) return;
    }
}

/// A button that lets the pointer through, as those of a menu do while it moves.
bool IsDeaf(const GuiRect& element) {
    // Only an element that handles the pointer can be deaf, so a plain label never is. A button is
    // deaf when the point at its centre hits nothing, or something outside the button.
    const Ref<GuiRect> hit = Canvas::Instance()->ElementAt(element.VisibleRect().Center());
    return element.GetComponent<PointerHandler>() && !(hit && hit->Owner()->IsWithin(*element.Owner()));
}

/// Where a press reaches the target.
Vec2 Reach(Driver& driver, const std::string& target) {
    // The result is not needed: a target that has not turned up in time fails further down, with a
    // message.
    driver.RunUntil([&] { return bool(FindTarget(target)); }, PatienceSeconds);
    ScrollIntoView(driver, target);
    // IsVisible has to come first: it is false for a missing target, which keeps the two
    // dereferences after it from a null.
    const auto isReachable = [&] {
        return IsVisible(target) && !CoverOf(*FindTarget(target)) && !IsDeaf(*FindTarget(target));
    };
    driver.RunUntil(isReachable, PatienceSeconds);
    // Frames have passed, so the target is looked up again. The checks from here on take the parts
    // of the condition one by one, so that the failure names its cause.
    const Ref<GuiRect> element = FindTarget(target);
    // Stricter than IsVisible: an element without area satisfies that, but has no point to press.
    if (!element || element->VisibleRect().IsEmpty()) throw std::runtime_error(target + " is not visible");
    if (const Ref<GuiRect> cover = CoverOf(*element))
        throw std::runtime_error(fmt::format("{} is covered by {}", target, TargetOf(*cover->Owner())));
    if (IsDeaf(*element)) throw std::runtime_error(target + " does not take the pointer");
    return element->VisibleRect().Center();
}

// A missing target counts as not visible, so `wait-gone` also succeeds for a name that was never
// there.
void Wait(Driver& driver, Words& words, bool untilVisible) {
    const std::string target = words.Next();
    const float seconds = words.NumberOr(DefaultWaitSeconds);
    if (!driver.RunUntil([&] { return IsVisible(target) == untilVisible; }, seconds))
        throw std::runtime_error(
            fmt::format("{} is {} visible after {} s", target, untilVisible ? "not" : "still", seconds));
}

// The whole text has to match, either as shown or as stored, and the wanted text may contain
// spaces. A text that is still changing gets the time of PatienceSeconds to settle.
void Expect(Driver& driver, Words& words) {
    const std::string target = words.Next();
    const std::string wanted = words.Rest();
    const auto matches = [&] {
        const Ref<GuiRect> element = FindTarget(target);
        return element && (TextOf(element->Owner()) == wanted || TextOf(element->Owner(), false) == wanted);
    };
    if (driver.RunUntil(matches, PatienceSeconds)) return;
    const Ref<GuiRect> element = FindTarget(target);
    throw std::runtime_error(element ? fmt::format("{} reads \"{}\"", target, TextOf(element->Owner()))
                                     : target + " is not visible");
}

// Without a number the key is held for zero seconds, which HoldKey still turns into a frame with
// the key down.
void PressKey(Driver& driver, Words& words) {
    const std::string name = words.Next();
    const auto key = KeyFromName(name);
    if (!key) throw std::invalid_argument(fmt::format("there is no key '{}'", name));
    HoldKey(driver, *key, words.NumberOr(0));
}

// Types into whichever entry has the focus, so a script has to click one first. The step lets a
// frame take the text before the next line runs.
void Type(Driver& driver, Words& words) {
    if (!TextEntry::Focused()) throw std::runtime_error("no text entry has the keyboard");
    Input::PushText(words.Rest());
    driver.Step();
}

// Parents come before their children, so a panel's line stands above those of its contents. A
// button's label is printed with the button, and again as a text if it is an element of its own.
void PrintTree(Driver& driver, Words&) {
    for (const Ref<GuiRect>& element : ShownElements()) {
        const Ref<SceneObject>& object = element->Owner();
        // Tested before the empty rectangle, so that a panel without area still heads its
        // contents.
        if (IsPanel(*object)) {
            driver.Out() << "panel  " << object->Name() << '\n';
        } else if (element->VisibleRect().IsEmpty()) {
            continue;
        } else if (object->GetComponent<PointerHandler>()) {
            driver.Out() << fmt::format("button {} \"{}\"{}\n", TargetOf(*object), TextOf(object),
                                        CoverOf(*element) ? " (covered)" : "");
        } else if (const Ref<Text> text = object->GetComponent<Text>(); text && !text->GetText().empty()) {
            driver.Out() << fmt::format("text   {} \"{}\"\n", TargetOf(*object), TextOf(object));
        }
    }
}

/// Takes the place of the template that the last such line showed.
void ShowTemplate(Driver& driver, Words& words) {
    // Outlives the line, and is weak because the object may be destroyed by other means in the
    // meantime. The old object goes before the new one is made, so the two never share the canvas
    // and its names.
    [[clang::no_destroy]] static WeakRef<SceneObject> shown;
    const Ref<Template> source = Assets::Load<Template>(words.Next());
    if (const Ref<SceneObject> last = shown.Lock()) last->DestroyNow();
    shown = Instantiate(source, Canvas::Instance()->Root());
    driver.Step();
}

const RegisterLine lines[] = {
    {"wait", [](Driver& driver, Words& words) { Wait(driver, words, true); }},
    {"wait-gone", [](Driver& driver, Words& words) { Wait(driver, words, false); }},
    {"click", [](Driver& driver, Words& words) { Click(driver, Reach(driver, words.Next())); }},
    {"drag",
     [](Driver& driver, Words& words) {
         // The words are read in the order they are written, and the target is awaited before the
         // numbers are looked at. `drag Map 200 100` moves the pointer by {200, -100}.
         const Vec2 from = Reach(driver, words.Next());
         const float right = words.Number();
         Drag(driver, from, {right, -words.Number()});
     }},
    {"key", PressKey},
    {"type", Type},
    {"expect", Expect},
    {"run", [](Driver& driver, Words& words) { driver.Run(words.Number()); }},
    {"skip",
     [](Driver& driver, Words& words) {
         // Without the frame, the next line would run before anything had a chance to react to the
         // new date.
         Clock::Skip(words.Duration());
         driver.Step();
     }},
    {"shot", [](Driver&, Words& words) { Rendering::Screenshot().SavePng(std::filesystem::absolute(words.Rest())); }},
    {"tree", PrintTree},
    {"template", ShowTemplate},
};

}  // namespace
}  // namespace vx::drive
