/// The base of everything that gives a scene object behaviour or looks.
#pragma once

#include <array>
#include <boost/describe/class.hpp>

#include "engine/scene/SceneObject.h"

namespace vx {

/// A reference field that a template may leave without a node.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(Ref<T> other) : Ref<T>(std::move(other)) {}
};

/// A class that templates make, or that is cloned, describes its fields with BOOST_DESCRIBE_CLASS and registers itself
/// with VX_COMPONENT (ComponentType.h). An exception that leaves a hook is logged, and the frame goes on.
class Component : public Object {
public:
    enum class Pass : uint8_t { Fixed, Update, Late };

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Makes a component that is on no object yet; see `SceneObject::AddComponent`.
    template <class T, class... Args>
    static Ref<T> Make(Args&&... args) {
        Ref<T> component = MakeRef<T>(std::forward<Args>(args)...);
        // The address of a hook that no class overrides is still that of a member of this one.
        static_cast<Component&>(*component).wantsPass = {!requires {{&T::OnFixedUpdate} -> std::same_as<FrameHook>;
    }
    , !requires {
        { &T::OnUpdate } -> std::same_as<FrameHook>;
    }, !requires {
        { &T::OnLateUpdate } -> std::same_as<FrameHook>;
    }
};
return component;
}  // namespace vx

/// The object that carries this component; it can still be used after either has been destroyed.
const Ref<SceneObject>& Owner() const {
    return owner;
}
bool IsAlive() const override {
    return !destroyed;
}
/// Destroys this component alone, at the end of the frame.
void Remove();

bool IsEnabled() const {
    return enabled;
}
void SetEnabled(bool value);
/// Enabled and on an active object: true from `OnEnable` until `OnDisable`.
bool IsRunning() const {
    return running;
}

/// Short for the same call on the owner.
void SetActive(bool value) {
    owner->SetActive(value);
}
template <class T>
Ref<T> GetComponent() const {
    return owner->GetComponent<T>();
}

/// Once, when the object is first active, with all described fields set. Parents wake before their children.
virtual void OnWake() {}
virtual void OnEnable() {}
/// Once, before the first update of any kind.
virtual void OnStart() {}
/// Only components that override one of these three cost anything per frame. They run in the order of enabling.
virtual void OnFixedUpdate(float /*deltaTime*/) {}
virtual void OnUpdate(float /*deltaTime*/) {}
virtual void OnLateUpdate(float /*deltaTime*/) {}
virtual void OnDisable() {}
/// Only for a component that has woken.
virtual void OnDestroy() {}

/// While running: a child was added, removed, moved among its siblings or switched on or off.
virtual void OnChildrenChanged() {}
virtual void OnParentChanged() {}
/// While running: a component was added to the object, or left it.
virtual void OnComponentsChanged() {}
/// On a template's own component, once its fields are read. An exception becomes a load error with file and line.
virtual void OnLoaded() {}
/// On a copy, after its described fields were copied and before it wakes.
virtual void OnCloned(const Component& /*original*/) {}

private:
friend class SceneObject;
friend class SceneState;
using FrameHook = void (Component::*)(float);

void Wake();
void RefreshRunning();
void NotifyDestroyed();
void RemoveNow();
void Call(void (Component::*hook)());

Ref<SceneObject> owner;
std::array<bool, 3> wantsPass{};
std::array<int, 3> passSlots{-1, -1, -1};
bool enabled = true;
bool woken = false;
bool started = false;
bool running = false;
bool ending = false;
bool destroyed = false;

BOOST_DESCRIBE_CLASS(Component, (), (), (), (enabled))
}
;

}  // namespace vx
