/// Operations on lists. The forms that take a generator make the draws that the server repeats, so their number,
/// order and bounds are fixed; the forms without one are for cosmetics.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/CosmeticRandom.h"
#include "core/plain/SeededRandom.h"

namespace vx {

/// An element of a weighted list. The list may hold such elements or pointers to them.
template <class T>
concept IWeightData = requires(const T& element) {
    { element.GetWeight() } -> std::convertible_to<std::int32_t>;
};

namespace ListUtils {
namespace detail {

template <class List>
using Element = std::ranges::range_value_t<List>;

int Count(const auto& list) {
    return static_cast<int>(std::size(list));
}

template <class T>
std::int32_t WeightOf(const T& element) {
    if constexpr (IWeightData<T>)
        return element.GetWeight();
    else
        return element->GetWeight();
}

std::int32_t TotalWeight(const auto& list) {
    std::int64_t total = 0;
    for (const auto& element : list) total += WeightOf(element);
    return static_cast<std::int32_t>(total);
}

/// A running sum equal to the draw already wins, which favours the first element by one; the server does the same.
template <class List>
Element<List> PickByWeight(const List& list, std::int32_t draw) {
    std::int64_t sum = 0;
    for (const auto& element : list)
        if ((sum += WeightOf(element)) >= draw) return element;
    return {};
}

void Shuffle(auto& list, auto drawBelow) {
    for (int open = Count(list); open > 1; --open)
        std::iter_swap(std::begin(list) + drawBelow(open), std::begin(list) + (open - 1));
}

}  // namespace detail

template <class T>
void AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

/// Removes in constant time by moving the last element into the gap. An index outside the list does nothing.
template <class T>
void RemoveFastAt(std::vector<T>& list, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(list)) return;
    if (index != std::ssize(list) - 1) *(list.begin() + index) = std::move(list.back());
    list.pop_back();
}

/// `RemoveFastAt` for the first element equal to the target, if there is one.
template <class T>
void RemoveFast(std::vector<T>& list, const std::type_identity_t<T>& target) {
    RemoveFastAt(list, std::find(list.begin(), list.end(), target) - list.begin());
}

/// An index outside the list does nothing.
void Swap(auto& list, int index1, int index2) {
    if (std::min(index1, index2) >= 0 && std::max(index1, index2) < detail::Count(list))
        std::iter_swap(std::begin(list) + index1, std::begin(list) + index2);
}

void ForEach(auto&& sequence, auto action) {
    for (auto&& element : sequence) action(element);
}

bool ExistsFast(const auto& list, auto predicate) {
    return std::any_of(std::begin(list), std::end(list), predicate);
}

/// Whether a list of pointers or references points at that very object.
bool ContainsFast(const auto& list, const auto* object) {
    return ExistsFast(list, [object](const auto& element) { return (element ? &*element : nullptr) == object; });
}

/// An empty list gives a default element and makes no draw.
template <class List>
detail::Element<List> GetRandom(const List& list, SeededRandom& random) {
    if (std::empty(list)) return {};
    return *(std::begin(list) + random.Next(0, detail::Count(list)));
}

template <class List>
detail::Element<List> GetRandom(const List& list) {
    if (std::empty(list)) return {};
    return *(std::begin(list) + CosmeticRandom::Range(0, detail::Count(list)));
}

/// An empty list gives a default element and still makes its draw.
template <class List>
detail::Element<List> GetRandomByWeight(const List& list, SeededRandom& random) {
    return detail::PickByWeight(list, random.Next(0, detail::TotalWeight(list)));
}

template <class List>
detail::Element<List> GetRandomByWeight(const List& list) {
    return detail::PickByWeight(list, CosmeticRandom::Range(-1, detail::TotalWeight(list)) + 1);
}

/// Settles the places from the last down; `ConversionUtils::ShuffleArray` goes the other way.
void Shuffle(auto& list, SeededRandom& random) {
    detail::Shuffle(list, [&random](int count) { return random.Next(0, count); });
}

void Shuffle(auto& list) {
    detail::Shuffle(list, [](int count) { return CosmeticRandom::Range(0, count); });
}

/// Inserts before a random element, so never at the end of a list that has any.
template <class T>
void InsertToRandomIndex(std::vector<T>& list, std::type_identity_t<T> item, SeededRandom& random) {
    list.insert(list.begin() + random.Next(0, detail::Count(list)), std::move(item));
}

template <class T>
void InsertToRandomIndex(std::vector<T>& list, std::type_identity_t<T> item) {
    list.insert(list.begin() + CosmeticRandom::Range(0, detail::Count(list)), std::move(item));
}

/// Collapses runs of equal neighbours. The last element is never compared.
template <class T>
void RemoveDuplicates(std::vector<T>& list) {
    if (!list.empty()) list.erase(std::unique(list.begin(), list.end() - 1), list.end() - 1);
}

/// A copy of a dictionary of pointers, in which each value is replaced by its `Clone()`.
template <class Dictionary>
Dictionary CloneDictionaryCloningValues(Dictionary dictionary) {
    for (auto& [key, value] : dictionary) value = value->Clone();
    return dictionary;
}

}  // namespace ListUtils
}  // namespace vx
