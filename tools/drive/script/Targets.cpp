/*
 * Turns the names that scripts use into elements on the canvas and back, and sends pointer, wheel
 * and key input to the game. Lookups start from a walk over the shown elements, parents before
 * children, and the order of that walk gives meaning to an index such as name[2]. FindTarget and
 * TargetOf count namesakes through the same helper, so their indices agree. Input is only queued,
 * and the driver has to run frames for it to take effect, which is why the input functions step it
 * themselves. Elements found earlier may be gone after that.
 */
#include "tools/drive/script/Targets.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/widgets/Text.h"
#include "engine/scene/TemplateVocabulary.h"
#include "tools/drive/script/Driver.h"

namespace vx::drive {
namespace {

// Below this an element is left out together with everything under it.
constexpr float Transparent = 0.01f;
constexpr int DragFrames = 15;
/// A button's handlers run a frame or two after the release.
constexpr float SettlingSeconds = 0.05f;

// An inactive object, or one without a GuiRect, also cuts off its whole branch, even if children
// further down have one.
void Collect(const Ref<SceneObject>& object, std::vector<Ref<GuiRect>>& found) {
    const Ref<GuiRect> element = object->IsActive() ? object->GetComponent<GuiRect>() : nullptr;
    if (!element || element->Alpha() < Transparent) return;
    found.push_back(element);
    for (const Ref<SceneObject>& child : object->Children()) Collect(child, found);
}

// Searches at any depth. The walk includes `under` itself, which must not match, or a step could
// find the object it starts from.
std::vector<Ref<GuiRect>> Named(const Ref<SceneObject>& under, std::string_view name) {
    auto elements = ShownElements(under);
    std::erase_if(elements, [&](const auto& it) { return it->Owner() == under || it->Owner()->Name() != name; });
    return elements;
}

// In `Shop/Item[2]/Buy` each step may skip levels: the third Item anywhere under Shop, then the
// first Buy anywhere under that. Without an index each namesake is tried in turn, until one
// contains the rest of the path.
Ref<GuiRect> FindUnder(const Ref<SceneObject>& under, std::string_view target) {
    const size_t slash = target.find('/');
    const std::string_view step = target.substr(0, slash);
    const size_t bracket = step.find('[');
    std::vector<Ref<GuiRect>> matches = Named(under, step.substr(0, bracket));
    if (bracket != step.npos) {
        // For `Item[2]` the bracket is at 4 and the size is 7, so one character is read from
        // position 5.
        const auto index = text::Parse<int>(step.substr(bracket + 1, step.size() - bracket - 2));
        if (!index || *index < 0 || !step.ends_with(']'))
            throw std::invalid_argument(fmt::format("'{}' is not like name[2]", step));
        // Unlike a malformed step, an index too high does not throw: the element may still turn
        // up, and callers that wait ask again.
        if (size_t(*index) >= matches.size()) return nullptr;
        matches = {matches[size_t(*index)]};
    }
    for (const Ref<GuiRect>& match : matches)
        if (Ref<GuiRect> found = slash == target.npos ? match : FindUnder(match->Owner(), target.substr(slash + 1)))
            return found;
    return nullptr;
}

void Point(InputEvent::Kind kind, Vec2 point) {
    Input::PushPointer(kind, Canvas::ToPixels(point));
}

}  // namespace

std::vector<Ref<GuiRect>> ShownElements(const Ref<SceneObject>& under) {
    std::vector<Ref<GuiRect>> found;
    Collect(under ? under : Canvas::Instance()->Root(), found);
    return found;
}

Ref<GuiRect> FindTarget(std::string_view target) {
    return FindUnder(Canvas::Instance()->Root(), target);
}

// Without the hook, a panel is a direct child of the canvas's root.
bool IsPanel(const SceneObject& object) {
    const auto& gameSays = GameHooks::Instance().IsPanel;
    return gameSays ? gameSays(object) : Canvas::Instance()->Root() == object.Parent();
}

std::vector<Ref<SceneObject>> VisiblePanels() {
    std::vector<Ref<SceneObject>> panels;
    for (const Ref<GuiRect>& element : ShownElements())
        if (IsPanel(*element->Owner())) panels.push_back(element->Owner());
    return panels;
}

// Names the nearest parent that is a top object or whose name is not in the template vocabulary,
// and so on up to a top object, which stands alone. The second of three Buy under Shop becomes
// `Shop/Buy[1]`; a single one gets no index.
std::string TargetOf(const SceneObject& object) {
    const auto isTop = [](const SceneObject& it) { return IsPanel(it) || Canvas::Instance()->Root() == it.Parent(); };
    if (!object.Parent() || isTop(object)) return object.Name();
    SceneObject* above = object.Parent();
    while (above->Parent() && !isTop(*above) && TemplateVocabulary::FindElement(above->Name())) above = above->Parent();

    const auto namesakes = Named(above, object.Name());
    const auto own = std::ranges::find_if(namesakes, [&](const auto& it) { return it->Owner() == &object; });
    const std::string index = namesakes.size() > 1 ? fmt::format("[{}]", own - namesakes.begin()) : "";
    return fmt::format("{}/{}{}", TargetOf(*above), object.Name(), index);
}

// Joins the texts in the order of the walk, so a button with the labels "Buy" and "50" reads "Buy
// 50". Line breaks become spaces, so that the result fits on one line of a script.
std::string TextOf(const Ref<SceneObject>& object, bool asShown) {
    std::vector<std::string> pieces;
    for (const Ref<GuiRect>& element : ShownElements(object))
        if (const Ref<Text> text = element->GetComponent<Text>(); text && !text->GetText().empty())
            pieces.push_back(asShown ? text->ShownText() : text->GetText());
    return text::Replace(text::Join(pieces, " "), "\n", " ");
}

// Null also when nothing is hit at all, a case that IsDeaf in the script lines catches for
// buttons. An element's own children and the parents it lies on are no cover.
Ref<GuiRect> CoverOf(const GuiRect& element) {
    const Ref<GuiRect> hit = Canvas::Instance()->ElementAt(element.VisibleRect().Center());
    if (!hit || hit->Owner()->IsWithin(*element.Owner()) || element.Owner()->IsWithin(*hit->Owner())) return nullptr;
    // A label may lie beside its button's plate rather than on it.
    const Ref<SceneObject> handler = Canvas::Instance()->Pointers().HandlerAt(element.VisibleRect().Center());
    // A panel that handles the pointer is not taken for a button, or it would excuse whatever
    // covers a label inside it.
    const bool isOwnButton = handler && !IsPanel(*handler) && element.Owner()->IsWithin(*handler);
    return isOwnButton && !element.GetComponent<PointerHandler>() ? nullptr : hit;
}

void Click(Driver& driver, Vec2 point) {
    Point(InputEvent::Kind::PointerMove, point);
    Point(InputEvent::Kind::PointerDown, point);
    // Keeps the press and the release in separate frames.
    driver.Step();
    Point(InputEvent::Kind::PointerUp, point);
    driver.Run(SettlingSeconds);
}

void Drag(Driver& driver, Vec2 from, Vec2 by) {
    Point(InputEvent::Kind::PointerMove, from);
    Point(InputEvent::Kind::PointerDown, from);
    // The pointer moves by a fifteenth each frame, 20 units for a drag of 300. The last share is
    // 15 / 15, so it ends exactly where the release is sent.
    for (int frame = 1; frame <= DragFrames; ++frame) {
        driver.Step();
        Point(InputEvent::Kind::PointerMove, from + by * (float(frame) / DragFrames));
    }
    Point(InputEvent::Kind::PointerUp, from + by);
    driver.Run(SettlingSeconds);
}

void TurnWheel(Driver& driver, Vec2 point, float notchesOn) {
    Point(InputEvent::Kind::PointerMove, point);
    Input::Push({.Is = InputEvent::Kind::Wheel, .Position = Canvas::ToPixels(point), .Scroll = {0, -notchesOn}});
    driver.Run(SettlingSeconds);
}

// The key is down for at least one frame, even for zero seconds. The last step lets the release
// arrive before anything else is sent.
void HoldKey(Driver& driver, Key key, float seconds) {
    Input::PushKey(key, true);
    driver.Step();
    driver.Run(seconds);
    Input::PushKey(key, false);
    driver.Step();
}

}  // namespace vx::drive
