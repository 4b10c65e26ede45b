/// The tables of what the player owns and has achieved.
#pragma once

#include <string>

#include "player/rows/ArenaSaveData.h"
#include "player/rows/BattlePassSaveData.h"
#include "player/rows/CarSeriesEventSaveData.h"
#include "player/rows/ChestSaveData.h"
#include "player/rows/CurrencySaveData.h"
#include "player/rows/MissionSaveData.h"
#include "player/rows/RaceInfoSaveData.h"
#include "player/rows/ShopSaveData.h"
#include "player/rows/UserSaveData.h"
#include "player/rows/VehicleSaveData.h"
#include "player/tables/TableKinds.h"

namespace vx {

using DBTableData_User = SingleRowTable<UserSaveData>;
using DBTableData_BannedUsers = SingleRowTable<BannedUsersSaveData>;
using DBTableData_FreeCoinVideos = SingleRowTable<FreeCoinVideoSaveData>;
using DBTableData_MonthlyCard = SingleRowTable<MonthlyCardSaveData>;
using DBTableData_LastRaceInfos = ListTable<RaceInfoSaveData>;

// The key is `Type` alone, so the table can hold the currencies of one user; the user id passed to
// `Get` goes into the row that it builds.
class DBTableData_Currencies : public NonZeroKeyTable<CurrencySaveData, &CurrencySaveData::Type> {
public:
    Ref<CurrencySaveData> Get(int64_t userId, CurrencyType type);
};

// Keyed by car. Having a row here is not the same as owning the car: `Get` builds one with rank
// index 0 and no blueprints, for which `IsOwned` is false.
class DBTableData_Vehicles : public NonZeroKeyTable<VehicleSaveData, &VehicleSaveData::Type> {
public:
    Ref<VehicleSaveData> Get(int64_t userId, VehicleType type);
};

// Keyed by the arena type, without the user.
class DBTableData_Arenas : public NonZeroKeyTable<ArenaSaveData, &ArenaSaveData::Type> {
public:
    Ref<ArenaSaveData> Get(int64_t userId, ArenaType type);
};

// Keyed by slot, so a slot has one row whether or not it holds a chest; `HasChest` tells the two
// apart.
class DBTableData_Chests : public NonZeroKeyTable<ChestSaveData, &ChestSaveData::Slot> {
public:
    Ref<ChestSaveData> Get(int64_t userId, ChestSlot slot);
    /// Marks every chest as presented already.
    void SetAllShowed();
};

class DBTableData_Shop : public DictionaryTable<IAPType, ShopSaveData> {
public:
    Ref<ShopSaveData> Get(int64_t userId, IAPType offer);

protected:
    // The offer is the whole key, so the user id given to `Get` does not select a row.
    IAPType KeyOf(const ShopSaveData& row) const override { return row.IAPType; }
};

// Has no `Get` of its own, since a purchase is identified by its time as well as by user and
// product.
class DBTableData_Purchase : public DictionaryTable<std::string, PurchaseSaveData> {
protected:
    std::string KeyOf(const PurchaseSaveData& row) const override;
};

class DBTableData_WeeklyRewards : public DictionaryTable<std::string, WeeklyRewardSaveData> {
public:
    // The seed and the user select the row; the time matters for a newly built one.
    Ref<WeeklyRewardSaveData> Get(int64_t userId, const std::string& seed, DateTime serverTime);

protected:
    std::string KeyOf(const WeeklyRewardSaveData& row) const override;
};

// A row obtained through `Get` does not make the item owned. `IsOwned` stays false for it until
// the row has been read, unless the item is the car's default.
class DBTableData_VehicleItems : public DictionaryTable<std::string, VehicleItemSaveData> {
public:
    Ref<VehicleItemSaveData> Get(int64_t userId, VehicleType vehicle, VehicleItemType kind, int32_t itemId);

protected:
    std::string KeyOf(const VehicleItemSaveData& row) const override;
};

class DBTableData_BattlePass : public DictionaryTable<std::string, BattlePassSaveData> {
public:
    Ref<BattlePassSaveData> Get(int64_t userId, const std::string& seed);
    // Also adds the row when the user has none for this seed, and overwrites the mark either way,
    // so passing false clears an earlier true.
    void AddBattlePass(int64_t userId, const std::string& seed, bool isPaid) { Get(userId, seed)->IsPaid = isPaid; }

protected:
    std::string KeyOf(const BattlePassSaveData& row) const override;
};

class DBTableData_DailyMissions : public DictionaryTable<std::string, DailyMissionSaveData> {
public:
    // Needs the same seed and index as the row sought; another index means another mission, not a
    // new state of the same one.
    Ref<DailyMissionSaveData> Get(int64_t userId, const std::string& seed, int32_t index);

protected:
    std::string KeyOf(const DailyMissionSaveData& row) const override;
};

// Unlike the daily missions, these rows are told apart by car and not by seed or index.
class DBTableData_VehicleMissions : public DictionaryTable<std::string, VehicleMissionSaveData> {
public:
    Ref<VehicleMissionSaveData> Get(int64_t userId, VehicleType vehicle);

protected:
    std::string KeyOf(const VehicleMissionSaveData& row) const override;
};

using CarSeriesEventsByClass = SerializableDictionary<VehicleClassType, Ref<CarSeriesEventSaveData>>;

class DBTableData_CarSeriesEvent : public DictionaryTable<std::string, CarSeriesEventSaveData> {
public:
    /// The car is that of a new row; it is no part of the key.
    Ref<CarSeriesEventSaveData> Get(int64_t userId, const std::string& seed, VehicleClassType vehicleClass,
                                    VehicleType vehicle);
    // Holds at most one row for each class, and no entry for a class without a row. It adds
    // nothing to the table, unlike `Get`.
    CarSeriesEventsByClass GetCarSeriesEvents(int64_t userId, const std::string& seed) const;

protected:
    std::string KeyOf(const CarSeriesEventSaveData& row) const override;
};

// Keeps a row for each arena within a class, one level finer than `DBTableData_CarSeriesEvent`,
// whose key ends at the class.
class DBTableData_CarSeriesEventArena : public DictionaryTable<std::string, CarSeriesEventArenaSaveData> {
public:
    using ByArena = SerializableDictionary<ArenaType, Ref<CarSeriesEventArenaSaveData>>;

    Ref<CarSeriesEventArenaSaveData> Get(int64_t userId, const std::string& seed, VehicleClassType vehicleClass,
                                         ArenaType arena);
    // User, seed and class are fixed by the caller, which leaves the arena as a sufficient key for
    // the result.
    ByArena GetCarSeriesEventArenas(int64_t userId, const std::string& seed, VehicleClassType vehicleClass) const;

protected:
    std::string KeyOf(const CarSeriesEventArenaSaveData& row) const override;
};

}  // namespace vx
