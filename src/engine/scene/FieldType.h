/// What loading and cloning need to know about described fields, as tables that are built once for each C++ type.
#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/assets/Bundle.h"
#include "engine/scene/Component.h"
#include "engine/scene/ParseValue.h"

namespace vx {

struct FieldType;

struct Field {
    std::string_view Name;
    // A function, not a reference, so that describing a record does not describe its fields yet. A
    // record holding a list of its own kind would otherwise re-enter its own initialisation.
    const FieldType& (*Type)();
    // The record must be the very type that AddFields was given as Record, as the cast from void
    // cannot check it.
    void* (*In)(void* record);
};

// Is tells which pointers are set: Pick, Target and SetTarget for a node, Item, Size, Reset and At
// for a list. Copy is set for every kind.
struct FieldType {
    enum class Kind { Value, Node, List, Record };

    Kind Is = Kind::Value;
    /// For a node, the class of what it points at.
    const std::type_info* Class = nullptr;
    // Plain assignment, so a copied reference still points at the original's target until
    // SetTarget changes it.
    void (*Copy)(void* to, const void* from) = nullptr;

    /// A value; null for a type that has no text form.
    bool (*Parse)(void* value, std::string_view text, const AssetFile& file) = nullptr;
    // Set for parsable class types other than std::string; a float leaves it false.
    bool HasSpaces = false;

    /// A reference to a scene object or a component. `Pick` gives what the field would take from an object, or null.
    Object* (*Pick)(SceneObject& object) = nullptr;
    Object* (*Target)(const void* node) = nullptr;
    void (*SetTarget)(void* node, Object* target) = nullptr;
    bool IsOptional = false;

    const FieldType& (*Item)() = nullptr;
    size_t (*Size)(const void* list) = nullptr;
    void (*Reset)(void* list, size_t size) = nullptr;
    void* (*At)(void* list, size_t index) = nullptr;

    std::vector<Field> Fields;
};

template <class T>
const FieldType& FieldTypeOf();

namespace detail {

// Void for a type that is no reference, which fails NodeClass and sends Describe on to its later
// branches.
template <class T>
struct Pointee {
    using Type = void;
};
template <class T>
struct Pointee<T*> {
    using Type = T;
    static T* Get(T* pointer) { return pointer; }
};
template <class T>
struct Pointee<Ref<T>> {
    using Type = T;
    static T* Get(const Ref<T>& ref) { return ref.Get(); }
};
// A specialisation for Ref does not match classes derived from it, so OptionalRef needs its own.
template <class T>
struct Pointee<OptionalRef<T>> : Pointee<Ref<T>> {};
template <class T>
struct Pointee<WeakRef<T>> {
    using Type = T;
    // The strong reference ends with this statement, so the returned pointer keeps nothing alive.
    static T* Get(const WeakRef<T>& ref) { return ref.Lock().Get(); }
};

template <class T>
concept NodeClass = std::same_as<T, SceneObject> || std::derived_from<T, Component>;

// A std::vector<bool> packs its items into bits, which have no address for At to return.
template <class T>
concept ListField = std::same_as<T, std::vector<typename T::value_type>> && !std::same_as<T, std::vector<bool>>;

/// Adds the fields that `Declarer` describes and those of its described bases, as members of a `Record`.
template <class Record, class Declarer>
void AddFields(std::vector<Field>& fields) {
    using namespace boost::describe;
    // A class without a description ends the walk, and its bases are not visited.
    if constexpr (has_describe_members<Declarer>::value) {
        boost::mp11::mp_for_each<describe_members<Declarer, mod_any_access>>([&]<class Member>(Member) {
            using Type = std::remove_reference_t<decltype(std::declval<Declarer&>().*Member::pointer)>;
            // Record stays the same while Declarer climbs to the bases, so each accessor starts
            // from the whole object and the compiler works out where the base lies in it.
            fields.push_back({Member::name, &FieldTypeOf<Type>,
                              [](void* record) -> void* { return &(static_cast<Record*>(record)->*Member::pointer); }});
        });
        // Inherited fields follow a class's own: for TrailRenderer, Emitting to ColorOverLife come
        // first, then whatever Renderer describes.
        boost::mp11::mp_for_each<describe_bases<Declarer, mod_public>>(
            [&]<class Base>(Base) { AddFields<Record, typename Base::type>(fields); });
    }
}

template <class T, class Target>
void DescribeNode(FieldType& type) {
    type.Is = FieldType::Kind::Node;
    // Replaces the reference type that Describe put here with the type it points at.
    type.Class = &typeid(Target);
    type.IsOptional = std::same_as<T, OptionalRef<Target>>;
    type.Target = [](const void* node) -> Object* { return Pointee<T>::Get(*static_cast<const T*>(node)); };
    // The cast is unchecked, so a target must be null or an object of Class.
    type.SetTarget = [](void* node, Object* target) { *static_cast<T*>(node) = static_cast<Target*>(target); };
    type.Pick = [](SceneObject& object) -> Object* {
        if constexpr (std::same_as<Target, SceneObject>)
            return &object;
        else
            return object.GetComponent<Target>().Get();
    };
}

template <class T>
void DescribeList(FieldType& type) {
    type.Is = FieldType::Kind::List;
    type.Item = &FieldTypeOf<typename T::value_type>;
    type.Size = [](const void* list) { return static_cast<const T*>(list)->size(); };
    // Old items are not kept: a list of 5 reset to 3 holds three new default items, not its first
    // three.
    type.Reset = [](void* list, size_t size) { *static_cast<T*>(list) = T(size); };
    // The index must be below Size, and the address holds only until the next Reset.
    type.At = [](void* list, size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
}

template <class T>
FieldType Describe() {
    using Target = typename Pointee<T>::Type;
    FieldType type{.Class = &typeid(T)};
    type.Copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    // The first branch that fits wins, so a described class that also has a text form becomes a
    // value and not a record.
    if constexpr (NodeClass<Target>) {
        DescribeNode<T, Target>(type);
    } else if constexpr (Asset<Target>) {
        // Empty text clears the reference without loading anything.
        type.Parse = [](void* value, std::string_view text, const AssetFile& file) {
            *static_cast<T*>(value) = text.empty() ? nullptr : file.Load<Target>(text);
            return true;
        };
    } else if constexpr (Parsable<T>) {
        type.HasSpaces = std::is_class_v<T> && !std::same_as<T, std::string>;
        type.Parse = [](void* value, std::string_view text, const AssetFile&) {
            return ParseValue(text, *static_cast<T*>(value));
        };
    } else if constexpr (ListField<T>) {
        DescribeList<T>(type);
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        type.Is = FieldType::Kind::Record;
        AddFields<T, T>(type.Fields);
    }
    return type;
}

}  // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
    // Never destroyed, so references to the table stay valid even while the process shuts down.
    [[clang::no_destroy]] static const FieldType type = detail::Describe<T>();
    return type;
}

}  // namespace vx
