/// Small steps that the records' queries share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/plain/SeededRandom.h"

namespace vx {

template <class T>
const T* ElementAt(const std::vector<T>& list, int64_t index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<size_t>(index)] : nullptr;
}

/// The first element whose `field` equals the value, or null.
template <class T>
const T* FindBy(const std::vector<T>& list, auto field, const auto& value) {
    const auto found = std::ranges::find_if(list, [&](const T& each) { return std::invoke(field, each) == value; });
    return found != list.end() ? &*found : nullptr;
}

template <class T>
const T* FindBy(const std::vector<const T*>& list, auto field, const auto& value) {
    const auto found = std::ranges::find_if(list, [&](const T* each) { return std::invoke(field, *each) == value; });
    return found != list.end() ? *found : nullptr;
}

template <class T>
std::vector<T> Filtered(std::vector<T> list, auto keep) {
    std::erase_if(list, std::not_fn(keep));
    return list;
}

/// The record `offset` places from the one of that `Type`; null when either is not in the list.
template <class T>
const T* Neighbour(const std::vector<const T*>& list, decltype(T::Type) type, int offset) {
    const auto found = std::ranges::find(list, type, &T::Type);
    const auto neighbour = found != list.end() ? ElementAt(list, found - list.begin() + offset) : nullptr;
    return neighbour ? *neighbour : nullptr;
}

/// The draw of `ListUtils::GetRandom`, giving the element in place. An empty list gives null and draws nothing.
template <class T>
const T* PickElement(const std::vector<T>& list, SeededRandom& rand) {
    return list.empty() ? nullptr : ElementAt(list, rand.Next(0, static_cast<int32_t>(list.size())));
}

/// Sums, products and seeds wrap to 32 bits, as they do on the server.
constexpr int32_t Wrap32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

/// A date seed: the ticks of the day's, week's or month's first moment.
inline std::string SeedText(DateTime boundary) {
    return std::to_string(boundary.Ticks());
}

}  // namespace vx
