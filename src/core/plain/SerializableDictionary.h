/// A dictionary that keeps its entries in the order in which their keys were first added, since walking it feeds
/// seeded draws. Its JSON form is two parallel arrays: {"k":["p1","p2"],"v":["12","abc"]}.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/Json.h"

namespace vx {

/// Walk it with `for (auto& [key, value] : dictionary)`, leaving the keys as they are. As with a vector, adding or
/// removing an entry ends the life of pointers to the others.
template <class K, class V>
class SerializableDictionary {
public:
    using value_type = std::pair<K, V>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<value_type> given) {
        for (const auto& [key, value] : given) Set(key, value);
    }

    int Count() const { return static_cast<int>(entries.size()); }
    bool ContainsKey(const K& key) const { return places.contains(key); }

    /// Null for a missing key.
    const V* Find(const K& key) const {
        const auto place = places.find(key);
        return place == places.end() ? nullptr : &entries[place->second].second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// Throws std::out_of_range for a missing key.
    const V& At(const K& key) const { return entries[places.at(key)].second; }
    V& At(const K& key) { return entries[places.at(key)].second; }

    /// Adds a default value for a missing key.
    V& operator[](const K& key) { return ContainsKey(key) ? At(key) : Add(key, V{}); }

    /// Throws std::invalid_argument for a key that is already there.
    V& Add(const K& key, V value) {
        if (!places.emplace(key, entries.size()).second) throw std::invalid_argument("The key is already there");
        return entries.emplace_back(key, std::move(value)).second;
    }

    /// Adds, or replaces the value in its place.
    V& Set(const K& key, V value) { return ContainsKey(key) ? At(key) = std::move(value) : Add(key, std::move(value)); }

    bool Remove(const K& key) {
        const auto removed = places.extract(key);
        if (!removed) return false;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
        for (auto& [otherKey, place] : places)
            if (place > removed.mapped()) --place;
        return true;
    }

    void Clear() { *this = {}; }

    std::vector<K> Keys() const { return Column(&value_type::first); }
    std::vector<V> Values() const { return Column(&value_type::second); }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const SerializableDictionary& other) const { return entries == other.entries; }

    /// Entries that are already there stay unless the text names them. Items past the shorter array are dropped.
    friend void ReadJson(const JsonView& json, SerializableDictionary& dictionary) {
        static constexpr std::string_view members[] = {"k", "v"};
        json.CheckMembers(members);
        const auto itemsOf = [&json](std::string_view name) {
            const auto array = json.Find(name);
            return array && !array->IsNull() ? array->Items() : std::vector<JsonView>{};
        };
        const std::vector<JsonView> k = itemsOf("k");
        const std::vector<JsonView> v = itemsOf("v");
        for (size_t i = 0; i < std::min(k.size(), v.size()); ++i) dictionary.Set(k[i].As<K>(), v[i].As<V>());
    }

    friend void WriteJson(JsonWriter& out, const SerializableDictionary& dictionary) {
        const auto writeColumn = [&](std::string_view name, auto part) {
            out.Key(name);
            out.BeginArray();
            for (const value_type& entry : dictionary) out.Value(entry.*part);
            out.EndArray();
        };
        out.BeginObject();
        writeColumn("k", &value_type::first);
        writeColumn("v", &value_type::second);
        out.EndObject();
    }

private:
    template <class T>
    std::vector<T> Column(T value_type::* part) const {
        std::vector<T> column;
        for (const value_type& entry : entries) column.push_back(entry.*part);
        return column;
    }

    std::vector<value_type> entries;
    std::map<K, size_t> places;
};

}  // namespace vx
