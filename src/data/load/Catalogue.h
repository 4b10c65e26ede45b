/// Where each record came from, and every value of the kinds that have rules of their own, at whatever depth of a
/// record it stands. The checks and the baker walk these lists.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "data/arenas/ArenaType.h"

namespace vx {

struct AssetData;
struct ChestReward;
struct ComplexReward;
struct LocalizationID;
struct Price;
struct Reward;

template <class T>
struct Catalogued {
    const T* Value;
    std::string Place;      ///< As in "balance/arenas.json: Arena3: ChestRewards[Gold]".
    ArenaType LowestArena;  ///< The lowest one at which a player can meet the value.
};

struct Catalogue {
    /// The file of each table, and the file and name of each record.
    std::map<std::type_index, std::string> Tables;
    std::map<const void*, std::string> Records;

    template <class... T>
    using Lists = std::tuple<std::vector<Catalogued<T>>...>;
    Lists<AssetData, ChestReward, ComplexReward, LocalizationID, Price, Reward> Values;

    template <class T>
    const std::vector<Catalogued<T>>& All() const {
        return std::get<std::vector<Catalogued<T>>>(Values);
    }
};

}  // namespace vx
