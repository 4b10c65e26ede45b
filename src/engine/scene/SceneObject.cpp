#include "engine/scene/SceneObject.h"

#include <bit>
#include <glm/gtc/matrix_inverse.hpp>
#include <stdexcept>
#include <utility>

#include "base/Scheduler.h"
#include "engine/scene/SceneState.h"

namespace vx {
namespace {

Task<> DestroyLater(WeakRef<SceneObject> object, float gameSeconds) {
    co_await DelayGameTime(gameSeconds);
    if (Ref<SceneObject> alive = object.Lock()) alive->Destroy();
}

float DivideOrKeep(float value, float divisor) {
    return divisor != 0 ? value / divisor : value;
}

Vec3 DivideOrKeep(Vec3 value, Vec3 divisor) {
    return {DivideOrKeep(value.x, divisor.x), DivideOrKeep(value.y, divisor.y), DivideOrKeep(value.z, divisor.z)};
}

/// Whether the object's own transform is the identity to the bit, its zeros all positive.
bool HoldsStill(const SceneObject& object) {
    return SameBits(object.LocalPosition(), Vec3(0)) && SameBits(object.LocalRotation(), Quat()) &&
           SameBits(object.LocalScale(), Vec3(1));
}

/// Finite, and without a negative zero: as `MatrixKind::Plain` is for a matrix.
bool IsPlain(Vec3 point) {
    const auto plain = [](float value) {
        return std::isfinite(value) && std::bit_cast<uint32_t>(value) != 0x80000000u;
    };
    return plain(point.x) && plain(point.y) && plain(point.z);
}

/// Undoes the transforms one by one, which is more exact than an inverted matrix and survives a scale of zero.
Vec3 ToLocalSpace(const SceneObject* space, Vec3 world) {
    if (!space) return world;
    Vec3 offset = ToLocalSpace(space->Parent(), world) - space->LocalPosition();
    // Undoing the identity would only add zeros, which change no plain point (a pool holds its objects so).
    if (HoldsStill(*space) && IsPlain(offset)) return offset;
    // The conjugate is the inverse of a rotation of length 1, and is worked out here rather than in a call, as every
    // move of an object with a parent comes this way.
    return DivideOrKeep(glm::conjugate(space->LocalRotation()) * offset, space->LocalScale());
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    auto object = MakeRef<SceneObject>();
    object->name = std::move(name);
    object->SetParent(parent);
    return object;
}

SceneObject::~SceneObject() {
    for (const auto& child : children) {
        child->parent = nullptr;
        child->MarkTurned();
    }
}

std::string SceneObject::PathName() const {
    return parent ? parent->PathName() + '/' + name : name;
}

void SceneObject::SetLayerRecursively(int value) {
    layer = value;
    for (const auto& child : children) child->SetLayerRecursively(value);
}

void SceneObject::Destroy() {
    if (life != Life::Alive) return;
    life = Life::Doomed;
    SceneState::Instance().DoomedObjects.emplace_back(this);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    if (gameSeconds > 0)
        DestroyLater(this, gameSeconds);
    else
        Destroy();
}

void SceneObject::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

void SceneObject::DestroyNow() {
    if (life >= Life::Dying) return;
    Ref<SceneObject> kept = this;
    life = Life::Dying;
    RefreshActivity();
    for (const auto& component : GetComponentsInChildren<Component>(true)) component->NotifyDestroyed();
    Bury();
    Detach();
}

void SceneObject::Bury() {
    life = Life::Destroyed;
    for (const auto& component : std::exchange(components, {})) component->ending = component->destroyed = true;
    for (const auto& child : children) child->Bury();
}

void SceneObject::MakePersistent() {
    SetParentInPlace(nullptr);
    persistent = true;
}

void SceneObject::SetActive(bool value) {
    if (!IsAlive() || std::exchange(activeSelf, value) == value) return;
    Ref<SceneObject> kept = this;
    RefreshActivity();
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::RefreshActivity() {
    // Every flag is settled before any hook runs, and each hook is decided from the flags as they then stand, so that
    // hooks may switch objects themselves.
    auto& switching = SceneState::Instance().Switching;
    size_t first = switching.size();
    SpreadActivity(switching);
    size_t end = switching.size();
    for (size_t i = first; i < end; ++i) switching[i]->Wake();
    for (size_t i = first; i < end; ++i) switching[i]->RefreshRunning();
    switching.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    bool now = activeSelf && life < Life::Dying && (parent ? parent->active : isTop);
    if (std::exchange(active, now) == now) return;
    ++SceneState::Instance().Revision;
    affected.insert(affected.end(), components.begin(), components.end());
    for (const auto& child : children) child->SpreadActivity(affected);
}

std::vector<Ref<SceneObject>>* SceneObject::Siblings() const {
    if (parent) return &parent->children;
    return isTop ? &SceneState::Instance().TopObjects : nullptr;
}

void SceneObject::Detach() {
    if (auto* siblings = Siblings()) std::erase(*siblings, this);
    isTop = false;
    MarkTurned();
    if (SceneObject* former = std::exchange(parent, nullptr)) former->NotifyChildrenChanged();
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent) {
    if (life >= Life::Dying || (newParent == parent && Siblings())) return;
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(PathName() + " cannot be put under itself");
    Ref<SceneObject> kept = this, target = newParent;
    Detach();
    parent = target.Get();
    isTop = !parent;
    Siblings()->push_back(kept);
    MarkTurned();
    if (parent && !parent->IsAlive()) Destroy();

    bool wasActive = active;
    RefreshActivity();
    if (active) ++SceneState::Instance().Revision;
    for (size_t i = 0; wasActive && i < components.size(); ++i)
        if (components[i]->running) components[i]->Call(&Component::OnParentChanged);
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::SetParentInPlace(const Ref<SceneObject>& newParent) {
    Vec3 position = Position(), scale = Scale();
    Quat rotation = Rotation();
    SetParent(newParent);
    SetPositionAndRotation(position, rotation);
    SetLocalScale(parent ? DivideOrKeep(scale, parent->Scale()) : scale);
}

void SceneObject::NotifyChildrenChanged() {
    if (active) ++SceneState::Instance().Revision;
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]->running) components[i]->Call(&Component::OnChildrenChanged);
}

void SceneObject::NotifyComponentsChanged() {
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]->running) components[i]->Call(&Component::OnComponentsChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    auto from = siblings->begin() + SiblingIndex();
    auto to = siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    ++SceneState::Instance().Revision;
    if (parent) parent->NotifyChildrenChanged();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    size_t slash = path.find('/');
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child;
        if (Ref<SceneObject> deeper = child->FindDescendant(wanted)) return deeper;
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 value) {
    localPosition = value;
    movedItself = true;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
    localRotation = Normalized(value);
    movedItself = turnedItself = true;
    MarkTurned();
}

void SceneObject::SetLocalScale(Vec3 value) {
    localScale = value;
    movedItself = turnedItself = true;
    MarkTurned();
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(ToLocalSpace(parent, value));
}

void SceneObject::SetRotation(Quat value) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

void SceneObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::MarkMoved() {
    if (moved) return;  // Then all under it are marked already.
    moved = true;
    for (const auto& child : children) child->MarkMoved();
}

void SceneObject::MarkTurned() {
    if (moved && turned) return;
    moved = turned = true;
    for (const auto& child : children) child->MarkTurned();
}

const SceneObject::Placement& SceneObject::Placed() const {
    static uint64_t lastStamp = 0;
    if (!std::exchange(moved, false)) return world;
    if (std::exchange(movedItself, false)) {
        // A move alone changes only the last column, which is the position as `Trs` puts it.
        if (std::exchange(turnedItself, false))
            world.Local = Trs(localPosition, localRotation, localScale);
        else
            world.Local[3] = Vec4(localPosition, 1);
        world.LocalKind = KindOf(world.Local);
    }
    const Placement* above = parent ? &parent->Placed() : nullptr;
    // Most objects of a race stand still under one that moves, or move under one that stands still: then the product
    // would be the other factor again, and is left out.
    if (!above || (above->Kind == MatrixKind::Identity && world.LocalKind != MatrixKind::Other)) {
        world.LocalToWorld = world.Local;
        world.Kind = world.LocalKind;
    } else if (world.LocalKind == MatrixKind::Identity && above->Kind != MatrixKind::Other) {
        world.LocalToWorld = above->LocalToWorld;
        world.Kind = above->Kind;
    } else {
        // Worked out in place: the product is the most frequent in a race, and a call would pass it through memory.
        [[clang::always_inline]] world.LocalToWorld = above->LocalToWorld * world.Local;
        world.Kind = KindOf(world.LocalToWorld);
    }
    world.Stamp = ++lastStamp;
    return world;
}

const SceneObject::Placement& SceneObject::Turned() const {
    if (!std::exchange(turned, false)) return world;
    world.Rotation = parent ? parent->Turned().Rotation * localRotation : localRotation;
    world.Scale = parent ? parent->Turned().Scale * localScale : localScale;
    return world;
}

Mat4 SceneObject::WorldToLocal() const {
    return glm::affineInverse(LocalToWorld());
}

void SceneObject::Attach(const Ref<Component>& component) {
    if (component->owner) throw std::logic_error("a component cannot be on two objects");
    component->owner = this;
    if (!IsAlive()) {
        component->ending = component->destroyed = true;
        return;
    }
    components.push_back(component);
    component->RefreshRunning();
    NotifyComponentsChanged();
}

}  // namespace vx
