/*
 * Looks up registered component classes by name or by C++ class. The name map owns each entry and
 * the class map points into it, which works because a std::map never moves its nodes.
 */
#include "engine/scene/ComponentType.h"

#include <stdexcept>
#include <unordered_map>

namespace vx {
namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> ByName;
    std::unordered_map<std::type_index, const ComponentType*> ByClass;
};

Registry& GetRegistry() {
    // Made on first use, because classes register during static initialisation, whose order across
    // .cpp files is not fixed.
    [[clang::no_destroy]] static Registry registry;
    return registry;
}

}  // namespace

void ComponentType::Add(const std::type_info& id, ComponentType type) {
    // Copied, since type is moved from in the next statement and the error message still needs the
    // name.
    std::string name = type.Name;
    auto [entry, isNew] = GetRegistry().ByName.emplace(name, std::move(type));
    if (!isNew) throw std::logic_error("two components are registered as " + name);
    GetRegistry().ByClass.emplace(id, &entry->second);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    auto found = GetRegistry().ByName.find(name);
    return found != GetRegistry().ByName.end() ? &found->second : nullptr;
}

const ComponentType& ComponentType::Of(const Component& component) {
    // This is the object's most derived class, so an unregistered subclass is not found under its
    // base.
    auto found = GetRegistry().ByClass.find(typeid(component));
    if (found == GetRegistry().ByClass.end())
        throw std::logic_error(TypeName(typeid(component)) + " is not registered with VX_COMPONENT");
    return *found->second;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> types;
    for (const auto& entry : GetRegistry().ByName) types.push_back(&entry.second);
    return types;
}

void* ComponentType::Address(const Component& component) {
    // Casting to a void pointer gives the start of the whole object, which the field accessors
    // cast back to the registered class.
    return const_cast<void*>(dynamic_cast<const void*>(&component));
}

}  // namespace vx
