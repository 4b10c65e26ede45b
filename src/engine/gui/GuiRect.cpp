/*
 * Lays out, paints and hit-tests a tree of interface elements. Gather refreshes the lists of
 * children and parts and carries dirtiness up to the ancestors; Measure then answers how large an
 * element would like to be, and Place hands areas down the tree and clears the dirty flags.
 * Measuring, placing, painting and hit-testing all read the lists that Gather left, so it has to
 * run first after a scene change. Setters only mark the element dirty and ask for a layout, while
 * the getters of sizes and world positions have the canvas finish it before they answer.
 */
#include "engine/gui/GuiRect.h"

#include <utility>

#include "engine/gui/Canvas.h"
#include "engine/gui/draw/Painter.h"
#include "engine/gui/input/PointerHandler.h"
#include "engine/gui/layout/Arranger.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

constexpr float Invisible = 1.f / 512;
// Stands for no clipping: Paint compares with it and leaves the clip alone when they are equal.
const Rect Everywhere{-1e6f, -1e6f, 2e6f, 2e6f};

// GuiRect is final, so comparing the exact type finds it without a dynamic_cast.
GuiRect* RectOf(const SceneObject* object) {
    if (!object) return nullptr;
    for (const Ref<Component>& component : object->Components())
        if (const Component& plain = *component; typeid(plain) == typeid(GuiRect))
            return static_cast<GuiRect*>(component.Get());
    return nullptr;
}

/// Makes `list` hold what is added to it, and notes whether that differs from what it held.
template <class T>
class Refill {
public:
    explicit Refill(std::vector<T*>& list) : list(list) {}

    void Add(T* item) {
        // The new slot is null, so the exchange below sees a difference and counts the growth as a
        // change.
        if (count == list.size()) list.push_back(nullptr);
        changed |= std::exchange(list[count++], item) != item;
    }
    bool Finish() {
        // Catches a list that only got shorter: A, B, C refilled with A, B differs in no slot, but
        // 2 is not 3.
        changed |= count != list.size();
        list.resize(count);
        return changed;
    }

private:
    std::vector<T*>& list;
    size_t count = 0;
    bool changed = false;
};

}  // namespace

VX_COMPONENT(GuiRect);

// Offset is the local position less `placedAt`. Without this, a clone's whole position would count
// as an offset and be added again when it is first placed.
void GuiRect::OnCloned(const Component& original) {
    placedAt = static_cast<const GuiRect&>(original).placedAt;
}

Vec2 GuiRect::Size() const {
    Canvas::UpdateLayout();
    // Before the first Place there is no size yet, so the lengths are worked out against a room of
    // 0.
    return wasPlaced ? size : Vec2(width.Of(0), height.Of(0));
}

Rect GuiRect::WorldRect() const {
    Canvas::UpdateLayout();
    return ToWorld().Around(Area());
}

Rect GuiRect::VisibleRect() const {
    Rect seen = WorldRect();
    // The walk ends at the first ancestor object without a GuiRect. Ancestors that are not running
    // do not clip.
    for (const GuiRect* above = RectOf(Owner()->Parent()); above; above = RectOf(above->Owner()->Parent()))
        if (above->IsRunning()) seen = seen.Intersection(above->ToWorld().Around(above->ClipArea()));
    return seen;
}

Vec2 GuiRect::WorldPosition() const {
    Canvas::UpdateLayout();
    return Owner()->Position();
}

void GuiRect::SetWorldPosition(Vec2 position) {
    Canvas::UpdateLayout();
    Owner()->SetPosition(Vec3(position, 0));
}

Vec2 GuiRect::ToLocal(Vec2 worldPoint) const {
    Canvas::UpdateLayout();
    const Affine toWorld = ToWorld();
    // A scale of 0 on an axis leaves nothing to invert, so the answer is then the pivot itself.
    return toWorld.Determinant() != 0 ? toWorld.Invert(worldPoint) : Vec2();
}

void GuiRect::SetSize(Vec2 units) {
    SetWidth(units.x);
    SetHeight(units.y);
}

void GuiRect::SetWidth(Length value) {
    // Setting the value that it already has costs no layout.
    if (std::exchange(width, value) != value) Invalidate();
}

void GuiRect::SetHeight(Length value) {
    if (std::exchange(height, value) != value) Invalidate();
}

void GuiRect::SetPadding(Edges value) {
    pad = value;
    Invalidate();
}

void GuiRect::Invalidate() {
    dirty = true;
    Canvas::RequestLayout();
}

// The children keep the scene's order, which Paint follows and HitTest reverses. If several
// components are arrangers, the last running one is used.
void GuiRect::GatherLists() {
    Refill newChildren(children);
    for (const Ref<SceneObject>& object : Owner()->Children())
        if (GuiRect* child = object->IsActiveSelf() ? RectOf(object.Get()) : nullptr) newChildren.Add(child);

    Refill newParts(parts);
    arranger = nullptr;
    handlesPointer = false;
    for (const Ref<Component>& component : Owner()->Components()) {
        if (component == this || !component->IsRunning()) continue;
        if (auto* part = dynamic_cast<GuiComponent*>(component.Get())) newParts.Add(part);
        if (auto* found = dynamic_cast<Arranger*>(component.Get())) arranger = found;
        handlesPointer |= dynamic_cast<PointerTarget*>(component.Get()) != nullptr;
    }
    dirty |= newChildren.Finish();
    dirty |= newParts.Finish();
}

bool GuiRect::Gather(bool sceneChanged) {
    if (sceneChanged) GatherLists();
    // `|=` does not short-circuit, so each child gathers even after an earlier one has proved
    // dirty.
    for (GuiRect* child : children) dirty |= child->Gather(sceneChanged);
    if (!dirty) return false;

    // Reached only when something here or below changed. A clean element keeps its measurements
    // and its flowing list from the layout before.
    measurements = {};
    flowing.clear();
    for (GuiRect* child : children)
        if (arranger && !child->IsAnchored()) flowing.push_back(child);
    return true;
}

bool GuiRect::HasContent() {
    return std::ranges::any_of(parts,
                               [](GuiComponent* part) { return part->MeasureContent(Vec2(Infinity)).has_value(); });
}

// Gives the size with padding included, and remembers it by the exact room asked for.
Vec2 GuiRect::MeasureInside(Vec2 room) {
    for (const Measurement& known : measurements)
        if (known.Room == room) return known.Size;

    // Padding may exceed the room: 10 units less 16 of padding measures the content in 0, not in
    // -6.
    const Vec2 inside = glm::max(room - pad.Total(), Vec2(0));
    Vec2 needed;
    bool hasContent = false;
    for (GuiComponent* part : parts) {
        if (const auto content = part->MeasureContent(inside)) {
            needed = glm::max(needed, *content);
            hasContent = true;
        }
    }
    // An arranger's children and the parts' content share the same space, so the larger counts on
    // each axis. Without an arranger, anchored children set the size only if no part has content.
    if (arranger) {
        needed = glm::max(needed, arranger->MeasureChildren(flowing, inside));
    } else if (!hasContent) {
        for (GuiRect* child : children) needed = glm::max(needed, Anchors::Measure(*child, inside));
    }
    // The slots are used in turn, so a fifth room overwrites the oldest of the four.
    measurements[nextMeasurement++ % measurements.size()] = {room, needed + pad.Total()};
    return needed + pad.Total();
}

Vec2 GuiRect::Measure(Vec2 room) {
    const bool fixedWidth = width.Is == Length::Kind::Units;
    const bool fixedHeight = height.Is == Length::Kind::Units;
    // A fixed side replaces the room before anything is measured. With a width of 200 units and a
    // room of 500 by 300, the content is measured in 200 by 300 if the limits allow it, so its
    // height suits the real width.
    room = {Limit(0, fixedWidth ? width.Amount : room.x), Limit(1, fixedHeight ? height.Amount : room.y)};
    if (fixedWidth && fixedHeight) return room;
    const Vec2 needed = MeasureInside(room);
    return {fixedWidth ? room.x : Limit(0, needed.x), fixedHeight ? room.y : Limit(1, needed.y)};
}

float GuiRect::HeightAt(float settledWidth, float roomHeight) {
    if (height.Is == Length::Kind::Units) return Limit(1, height.Amount);
    return Limit(1, MeasureInside({settledWidth, Limit(1, roomHeight)}).y);
}

void GuiRect::Place(const Rect& area, float lean) {
    // The pivot's place in the parent: an area at (100, 50) of 200 by 40 with its pivot at the
    // centre gives (200, 70).
    const Vec2 position = area.Min() + pivot * area.Size();
    if (position != placedAt) {
        // The offset must be read before `placedAt` changes, as it is measured from there. An
        // element placed at x 100 and moved by a tween to 110 lands at 310 when its new place is
        // 300.
        const Vec2 offset = Offset();
        placedAt = position;
        SetOffset(offset);
    }
    textLean = lean;
    wasPlaced = true;
    const bool resized = std::exchange(size, area.Size()) != area.Size();
    // Children are placed relative to this element, so a mere move leaves them right and the
    // layout stops here. The exchange comes first in the condition so that the flag is cleared
    // even when the size changed.
    if (!std::exchange(dirty, false) && !resized) return;

    if (arranger) arranger->Arrange(flowing, Inner());
    // A badge on a row belongs on the row's corner, wherever the padding puts the other children.
    for (GuiRect* child : children)
        if (!arranger || child->IsAnchored()) Anchors::Place(*child, arranger ? Area() : Inner());
}

Affine GuiRect::ToParent() const {
    const SceneObject& object = *Owner();
    const Vec3& scale = object.LocalScale();
    const Quat& rotation = object.LocalRotation();
    // A unit quaternion with w of 1 is no rotation, so the axes need only the scale.
    if (rotation.w == 1) return {{scale.x, 0}, {0, scale.y}, object.LocalPosition()};
    return {rotation * Axis::Right * scale.x, rotation * Axis::Up * scale.y, object.LocalPosition()};
}

Affine GuiRect::ToWorld() const {
    const Mat4& matrix = Owner()->LocalToWorld();
    // Columns 0 and 1 are the x and y axes and column 3 the translation; depth is dropped.
    return {matrix[0], matrix[1], matrix[3]};
}

Rect GuiRect::ClipArea() const {
    if (clip) return Area();
    return arranger ? arranger->ChildClip().value_or(Everywhere) : Everywhere;
}

// Works on the painter's shared state and puts it back at the end, so nothing set here reaches the
// siblings.
void GuiRect::Paint(Painter& painter) {
    const PaintState outer = painter.State;
    PaintState& state = painter.State;
    state.ToPixels = state.ToPixels * ToParent();
    state.Alpha *= alpha;
    // Comes before the visibility test, since a part may change the alpha or the transform that it
    // looks at.
    for (GuiComponent* part : parts) part->Adjust(state);

    if (state.Alpha > Invisible && state.ToPixels.Determinant() != 0) {
        for (GuiComponent* part : parts) part->DrawBehind(painter);
        for (GuiComponent* part : parts) part->Draw(painter);
        if (const Rect area = ClipArea(); area != Everywhere) {
            // The fade is given in the element's units and the clip works in pixels: 20 units at a
            // scale of 2 fade over 40.
            const Vec4 fade = arranger ? arranger->ChildFade() * glm::length(state.ToPixels.X) : Vec4();
            // Intersecting with the outer clip means that a nested one can only narrow it. It
            // holds for the children alone, and DrawOver gets the outer clip back.
            state.Clip = {outer.Clip.Area.Intersection(state.ToPixels.Around(area)), fade};
        }
        for (GuiRect* child : children) child->Paint(painter);
        state.Clip = outer.Clip;
        for (GuiComponent* part : parts) part->DrawOver(painter);
    }
    state = outer;
}

// Goes through the children from last to first, as the last is painted on top. They are asked
// before the element's own area is checked, because without a clip they may reach outside it.
GuiRect* GuiRect::HitTest(Vec2 pointInParent) {
    const Affine toParent = ToParent();
    if (hit == false || toParent.Determinant() == 0) return nullptr;
    const Vec2 point = toParent.Invert(pointInParent);
    if (ClipArea().Contains(point)) {
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (GuiRect* found = (*child)->HitTest(point)) return found;
    }
    if (!Area().Contains(point)) return nullptr;
    const bool blocks = alpha > Invisible && std::ranges::any_of(parts, &GuiComponent::BlocksPointer);
    // An explicit true wins over both tests; when unset, a pointer handler or a visible blocking
    // part decides.
    return hit.value_or(handlesPointer || blocks) ? this : nullptr;
}

}  // namespace vx
