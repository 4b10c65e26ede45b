/// The untyped parameter lists that panels are shown with.
#pragma once

#include <any>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"

namespace vx {

/// A value of any type, or none. Reading it as another type gives none.
///
/// Every kind of text is kept as `std::string`; a pointer to a record is read back as `const T*`; a `Ref` to an
/// `Object` is read back as any class that the object is; an `optional` is kept as its value. A callback must be given
/// as an `Action` or another `Delegate`.
class Param {
public:
    Param() = default;
    Param(std::nullptr_t) {}
    Param(const char* text) : value(std::string(text)) {}
    Param(std::string_view text) : value(std::string(text)) {}
    template <class T>
    Param(T given) : value(std::move(given)) {}
    template <class T>
    Param(const std::optional<T>& given) : Param(given ? Param(*given) : Param()) {}
    template <class T>
    Param(T* given) {
        if (!given) return;
        if constexpr (std::derived_from<T, Object> && !std::is_const_v<T>)
            value = Ref<Object>(given);
        else
            value = static_cast<const T*>(given);
    }
    template <class T>
    Param(Ref<T> given) {
        if (!given) return;
        if constexpr (std::derived_from<T, Object>)
            value = Ref<Object>(given);
        else
            value = std::move(given);
    }

    bool IsNull() const { return !value.has_value(); }

    template <class T>
    std::optional<T> As() const {
        if constexpr (IsObjectRef<T>) {
            const auto* object = std::any_cast<Ref<Object>>(&value);
            const T typed = object ? object->As<typename T::element_type>() : nullptr;
            return typed ? std::optional(typed) : std::nullopt;
        } else {
            const T* typed = std::any_cast<T>(&value);
            return typed ? std::optional<T>(*typed) : std::nullopt;
        }
    }

private:
    template <class T>
    static constexpr bool IsObjectRef = false;
    template <std::derived_from<Object> T>
    static constexpr bool IsObjectRef<Ref<T>> = true;

    std::any value;
};

/// Written as a braced list: `{title, arena, Action{this, &Menu::OnYes}}`.
class ParamList {
public:
    ParamList() = default;
    ParamList(std::initializer_list<Param> given) : items(given) {}

    size_t Count() const { return items.size(); }
    void Add(Param item) { items.push_back(std::move(item)); }

    /// None for a missing position, a null or another type.
    template <class T>
    std::optional<T> Find(size_t index) const {
        return index < items.size() ? items[index].As<T>() : std::nullopt;
    }
    template <class T>
    T Get(size_t index, T fallback = T()) const {
        return Find<T>(index).value_or(std::move(fallback));
    }

private:
    std::vector<Param> items;
};

}  // namespace vx
