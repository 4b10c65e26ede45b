/// Walks a record's described fields and enters what it finds in a `Catalogue`.
#pragma once

#include <boost/mp11/algorithm.hpp>

#include "base/Json.h"
#include "core/plain/SerializableDictionary.h"
#include "data/load/Catalogue.h"

namespace vx {

// Walks a record depth first through its described fields, optionals, lists and dictionaries, and
// notes each value of a catalogued type with its address, its place and the record's lowest arena.
// Add starts the walk; VisitAt extends the place by one step, Visit picks the overload for the
// value's type, and VisitFields leads back to VisitAt for each field of class type. The addresses
// point into the record itself, so it must stay where it is for as long as the catalogue is used.
class Cataloguer {
public:
    template <class T>
    static void Add(Catalogue& catalogue, const T& record, const std::string& name, ArenaType lowestArena) {
        catalogue.Records.emplace(&record, name);
        Cataloguer(catalogue, name, lowestArena).VisitFields(record, ": ");
    }

private:
    Cataloguer(Catalogue& into, std::string name, ArenaType arena)
        : catalogue(into), place(std::move(name)), lowestArena(arena) {}

    template <class T>
    void Visit(const T& value) {
        using List = std::vector<Catalogued<T>>;
        if constexpr (boost::mp11::mp_contains<decltype(Catalogue::Values), List>::value)
            std::get<List>(catalogue.Values).push_back({&value, place, lowestArena});
        // Being entered in a list does not end the walk, as a catalogued value may hold others in
        // its own fields.
        if constexpr (boost::describe::has_describe_members<T>::value) VisitFields(value, ".");
    }

    template <class T>
    void Visit(const std::optional<T>& value) {
        if (value) Visit(*value);
    }

    template <class T>
    void Visit(const std::vector<T>& list) {
        // Numbers and enums have no parts to look into, so lists of them are skipped.
        if constexpr (std::is_class_v<T>)
            for (size_t i = 0; i < list.size(); ++i) VisitAt(fmt::format("[{}]", i), {}, list[i]);
    }

    template <class Key, class Value>
    void Visit(const SerializableDictionary<Key, Value>& dictionary) {
        for (const auto& [key, value] : dictionary) VisitAt(fmt::format("[{}]", key), {}, value);
    }

    template <class T>
    void VisitFields(const T& record, std::string_view separator) {
        boost::mp11::mp_for_each<detail::JsonFields<T>>([&](auto field) {
            if constexpr (std::is_class_v<std::remove_cvref_t<decltype(record.*field.pointer)>>)
                VisitAt(separator, field.name, record.*field.pointer);
        });
    }

    template <class T>
    void VisitAt(std::string_view step, std::string_view name, const T& value) {
        // All steps share one string, which is cut back after each visit: "balance/arenas.json:
        // Arena3" grows by ": ChestRewards" and then by "[Gold]", and shrinks again before the
        // next entry or field.
        const size_t length = place.size();
        place.append(step).append(name);
        Visit(value);
        place.resize(length);
    }

    Catalogue& catalogue;
    std::string place;
    ArenaType lowestArena;
};

}  // namespace vx
