/// The rules that balance data must keep, so that no query or screen has to guard against data that breaks them.
#pragma once

#include <fmt/format.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/load/Catalogue.h"
#include "data/vehicles/VehicleType.h"

namespace vx {

struct ItemData;

/// Throws a `BalanceError` with one line for each rule that is broken.
void CheckDataBase(const DataBase& database, const Catalogue& catalogue);

/// What the groups of rules share: the tables of a database that is not yet the current one, and the problems found.
class Checker {
public:
    /// States the rules of one record or table.
    class Rules {
    public:
        void Require(bool holds, std::string_view field, std::string_view problem) const;

        /// That the table of `T` has a record with the key that the field holds.
        template <class T>
        const T* RequireRecord(auto key, std::string_view field) const {
            const T* record = checker.Find<T>(key);
            if (!record)
                Require(false, field, fmt::format("{} has no {}", checker.catalogue.Tables.at(typeid(T)), key));
            return record;
        }
        void RequireItem(VehicleItemType kind, int id, std::string_view field) const;
        void RequireText(std::string_view id, std::string_view field) const;

        Checker& checker;
        std::string_view place;
    };

    Checker(const DataBase& checked, const Catalogue& contents) : database(checked), catalogue(contents) {}

    Rules Of(const auto* record) { return {*this, catalogue.Records.at(record)}; }
    template <class T>
    Rules Of(const Catalogued<T>& value) {
        return {*this, value.Place};
    }
    template <class T>
    Rules OfTable() {
        return {*this, catalogue.Tables.at(typeid(T))};
    }

    template <class T>
    const std::vector<const T*>& Table() const {
        return database.GetDatas<T>();
    }
    template <class T>
    const T* Only() const {
        return Table<T>().front();
    }
    template <class T>
    const T* Find(auto key) const {
        return database.GetData<T>(key);
    }
    template <class T>
    const std::vector<Catalogued<T>>& All() const {
        return catalogue.All<T>();
    }
    std::vector<const ItemData*> Items() const;
    bool HasCar(VehicleClassType vehicleClass, ArenaType unlockedAt) const;

    void ThrowProblems() const;

private:
    const DataBase& database;
    const Catalogue& catalogue;
    std::set<std::string_view> textIds;
    std::vector<std::string> problems;
};

/// Keys and required rows. The other groups run only once this one holds, and rely on it.
void CheckTables(Checker& checker);
void CheckReferences(Checker& checker);
void CheckRewards(Checker& checker);
void CheckArenas(Checker& checker);
void CheckVehicles(Checker& checker);
void CheckEconomy(Checker& checker);
void CheckMissions(Checker& checker);
void CheckSocial(Checker& checker);

}  // namespace vx
