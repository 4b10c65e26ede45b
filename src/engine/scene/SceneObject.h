/// A named place in the scene's tree, with a transform, that carries components.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "base/Object.h"
#include "engine/scene/Layers.h"

namespace vx {

class Component;

/// The scene owns its top objects, and an object its children and components, until they are destroyed. A destroyed
/// object is inert: it keeps its name, transform and children, has no components, and ignores what it is told.
class SceneObject final : public Object {
public:
    static Ref<SceneObject> Create(std::string name = {}, const Ref<SceneObject>& parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top object down, joined by '/'.
    std::string PathName() const;
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void SetLayerRecursively(int value);

    bool IsAlive() const override { return life != Life::Destroyed; }
    /// Destroys the object and all under it at the end of the frame; until then they are alive.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyChildren();
    void DestroyNow();
    /// Makes this a top object that outlives scene loads.
    void MakePersistent();
    bool IsPersistent() const { return persistent && !parent; }

    /// The object's own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all above it are active. The objects of a template never are.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    SceneObject* Parent() const { return parent; }
    /// Becomes the last child, or with none a top object, and keeps its local transform.
    void SetParent(const Ref<SceneObject>& newParent);
    /// The same, but stays where it is in the world.
    void SetParentInPlace(const Ref<SceneObject>& newParent);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    const std::vector<Ref<SceneObject>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const { return children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    /// An index out of range means the nearer end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// A child by its name, or a deeper object by a path of names ("Model/Body"); empty when there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first object of that name at any depth, each child coming before its own children.
    Ref<SceneObject> FindDescendant(std::string_view wanted) const;

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return vx::EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    /// Without "Local", these are in world space.
    Vec3 Position() const { return parent ? Vec3(LocalToWorld()[3]) : localPosition; }
    Quat Rotation() const { return parent ? Turned().Rotation : localRotation; }
    /// The product of the scales from here up, whatever the rotations between them.
    Vec3 Scale() const { return parent ? Turned().Scale : localScale; }
    Vec3 EulerAngles() const { return vx::EulerAngles(Rotation()); }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void LookAt(Vec3 target, Vec3 up = Axis::Up) { SetRotation(LookRotation(target - Position(), up)); }

    const Mat4& LocalToWorld() const { return Placed().LocalToWorld; }
    /// Changes whenever `LocalToWorld` is worked out afresh, after this object or one above it moved, so that what is
    /// derived from the object's place can be kept until then.
    uint64_t PlaceStamp() const { return Placed().Stamp; }
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return MultiplyPoint(WorldToLocal(), world); }

    const std::vector<Ref<Component>>& Components() const { return components; }
    /// On an active object the component has woken by the time this returns.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        Ref<T> component = T::template Make<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    /// Adds a component made by `Component::Make`, which allows its fields to be set before it wakes.
    void Attach(const Ref<Component>& component);

    /// The first component that is a `T`, which may be an interface; empty when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components)
            if (Ref<T> match = component.template As<T>()) return match;
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    /// Looks at this object and then at those above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }
    /// Looks at this object and then at those under it, passing over children that are switched off unless asked.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Collect(found, includeInactive);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class Component;
    enum class Life : uint8_t { Alive, Doomed, Dying, Destroyed };
    /// The transform in world space, kept until this object or one above it moves. The rotation and scale are
    /// worked out apart from the matrix, as many ask for only the one or the other. The matrices are aligned as those
    /// that they are worked out in, so that they are copied in whole rows, and read back as soon as they are written.
    struct Placement {
        alignas(16) Mat4 LocalToWorld;
        uint64_t Stamp = 0;
        Quat Rotation;
        Vec3 Scale{1};
        /// The object's own transform as a matrix, kept until the object itself moves, so that a move of the objects
        /// above it costs only the products.
        alignas(16) Mat4 Local;
        /// What `Local` and `LocalToWorld` are to a product, so that one by the identity can be left out.
        MatrixKind LocalKind = MatrixKind::Identity;
        MatrixKind Kind = MatrixKind::Identity;
    };

    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
        for (const auto& component : components)
            if (Ref<T> match = component.template As<T>()) found.push_back(std::move(match));
        for (const auto& child : children)
            if (includeInactive || child->activeSelf) child->Collect(found, includeInactive);
    }

    std::vector<Ref<SceneObject>>* Siblings() const;
    void Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void Bury();
    /// Marks the matrix of `world` out of date, here and under here: a move leaves rotations and scales alone.
    void MarkMoved();
    /// Marks the rotation and scale as well, as a turn, a new scale or a new parent does.
    void MarkTurned();
    const Placement& Placed() const;
    const Placement& Turned() const;
    void NotifyChildrenChanged();
    void NotifyComponentsChanged();

    std::string name;
    SceneObject* parent = nullptr;
    std::vector<Ref<SceneObject>> children;
    std::vector<Ref<Component>> components;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Placement world;
    /// Whether the matrix, and the rotation and scale, of `world` are out of date. Where one is, so is that of every
    /// object under this one.
    mutable bool moved = true;
    mutable bool turned = true;
    /// Whether `world.Local` is out of date, and whether more than its position is.
    mutable bool movedItself = true;
    mutable bool turnedItself = true;
    int layer = 0;
    Life life = Life::Alive;
    bool activeSelf = true;
    bool active = false;
    bool isTop = false;
    bool persistent = false;
};

}  // namespace vx
