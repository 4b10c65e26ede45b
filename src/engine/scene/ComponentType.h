/// The component classes that templates can name and that can be cloned.
#pragma once

#include "engine/scene/FieldType.h"

/// Registers a described component under its class name. It goes in the class's .cpp file, inside the namespace.
#define VX_COMPONENT(Class) \
    [[maybe_unused]] static const bool registered##Class = ::vx::ComponentType::Register<Class>(#Class)

namespace vx {

struct ComponentType {
    std::string Name;
    Ref<Component> (*Make)();
    /// Whether a component is of this class or of one derived from it.
    bool (*Includes)(const Component&);
    /// Their accessors take the address that `Address` gives.
    std::vector<Field> Fields;

    template <class T>
    static bool Register(std::string name) {
        static_assert(boost::describe::has_describe_members<T>::value,
                      "a registered component needs its own BOOST_DESCRIBE_CLASS, even with no fields");
        ComponentType type{std::move(name), []() -> Ref<Component> { return Component::Make<T>(); },
                           [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; }};
        detail::AddFields<T, T>(type.Fields);
        Add(typeid(T), std::move(type));
        return true;
    }

    /// Null for a name that is not registered.
    static const ComponentType* Find(std::string_view name);
    /// Throws for a class that is not registered.
    static const ComponentType& Of(const Component& component);
    /// Every registered class, by name.
    static std::vector<const ComponentType*> All();
    static void* Address(const Component& component);

private:
    static void Add(const std::type_info& id, ComponentType type);
};

}  // namespace vx
