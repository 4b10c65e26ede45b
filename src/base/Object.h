/// Shared ownership: the base of everything that a task or a listener may outlive, and the references to it.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace vx {

/// A shared-owned thing, made with `MakeRef`. Its member coroutines keep it allocated, and its listeners are skipped
/// once it is no longer alive.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    /// False once the object has been destroyed; it stays allocated, but inert, while references to it remain.
    virtual bool IsAlive() const { return true; }
};

/// The name of a type as written in the code, without `vx::`.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// An owning reference, which throws when used while empty. A pointer to a shared-owned `Object`, such as `this`,
/// converts to one.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(std::shared_ptr<U> shared) : pointer(std::move(shared)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Shared()) {}
    Ref(T* object) : pointer(object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!pointer) ThrowEmptyRef(typeid(T*));
        return *pointer;
    }
    explicit operator bool() const { return pointer != nullptr; }

    T* Get() const { return pointer.get(); }
    const std::shared_ptr<T>& Shared() const { return pointer; }

    /// Set, and not destroyed.
    bool IsAlive() const { return pointer && pointer->IsAlive(); }

    /// The same object as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return std::dynamic_pointer_cast<U>(pointer);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !pointer; }

private:
    std::shared_ptr<T> pointer;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// A reference that does not own, for pointing at a parent, an owner or anything else that may go first.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    WeakRef(const Ref<U>& strong) : pointer(strong.Shared()) {}
    WeakRef(T* object) : WeakRef(Ref<T>(object)) {}

    /// The object, or empty when it has been freed or destroyed.
    Ref<T> Lock() const {
        Ref<T> strong = pointer.lock();
        if constexpr (std::derived_from<T, Object>) return strong.IsAlive() ? strong : nullptr;
        return strong;
    }
    bool IsAlive() const { return static_cast<bool>(Lock()); }

private:
    std::weak_ptr<T> pointer;
};

}  // namespace vx

template <class T>
struct std::hash<vx::Ref<T>> {
    size_t operator()(const vx::Ref<T>& ref) const { return std::hash<T*>()(ref.Get()); }
};
