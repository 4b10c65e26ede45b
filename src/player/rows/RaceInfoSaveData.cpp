/*
 * Makes bots, and carries racers between server rows and objects. `GetRandomBots` fills new rows
 * from the lists in the general data with a seeded generator, so the order and number of draws
 * decide the result. Rows with server columns go through `DescribeFields`, and `AfterInit` then
 * discards the cached car and any recording path that could leave the storage.
 * `GetVehicleSaveData` builds a car row from either kind on first use.
 */
#include "player/rows/RaceInfoSaveData.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "core/plain/ListUtils.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"
#include "player/rows/RowFields.h"

namespace vx {
namespace {

using enum eServerField;

/// Whether the path stays below the address that it is appended to, however a web server decodes it.
bool IsPlainRelativePath(std::string_view path) {
    // Taken as `unsigned char`, because a signed one would make the bytes of non-ASCII letters
    // negative and refuse them as control characters. The percent sign is refused since it can
    // hide an encoded dot or slash.
    const auto isTrap = [](unsigned char c) {
        return c <= ' ' || std::string_view(":\\%").find(c) != std::string::npos;
    };
    return !path.starts_with('/') && path.find("..") == std::string::npos && std::ranges::none_of(path, isTrap);
}

/// Draws an element and takes it out of the list, unless it is the last one left.
template <class T>
T Draw(std::vector<T>& list, SeededRandom& random) {
    // A copy, not a reference, because the erase below would invalidate it. With three different
    // cars and five bots, the first three draws differ, and the last two repeat the third, whose
    // car stays in the list.
    const T drawn = ListUtils::GetRandom(list, random);
    if (list.size() > 1) list.erase(std::ranges::find(list, drawn));
    return drawn;
}

}  // namespace

std::vector<Ref<RaceInfoSaveData>> RaceInfoSaveData::GetRandomBots(SeededRandom& random, int count) {
    const GeneralData& general = *GeneralData::GetData();
    // These are copies, since `Draw` shrinks the lists it is given and the shared general data
    // must stay whole for the next race.
    auto cars = general.BotVehicles;
    auto vinyls = general.BotVehicleVinyls;
    auto wheels = general.BotVehicleWheels;
    std::vector<const BotData*> identities;
    for (const BotData& identity : general.BotDatas) identities.push_back(&identity);

    std::vector<Ref<RaceInfoSaveData>> bots;
    for (int i = 0; i < count; ++i) {
        const auto& bot = bots.emplace_back(MakeRef<RaceInfoSaveData>());
        const auto fit = [&](VehicleItemType kind, int id) {
            VehicleItemData::GetNewItemsId(kind, bot->VehicleItems1, bot->VehicleItems2, id);
        };
        // The order of the draws is fixed: car, paint, vinyl, wheel, identity.
        bot->VehicleType = Draw(cars, random);
        // Depends on the car, which therefore has to be drawn before it. Without a paint for that
        // car, id 0 is fitted.
        const ItemData* paint = VehicleItemData::GetRandomItem(bot->VehicleType, VehicleItemType::Color, random);
        fit(VehicleItemType::Color, paint ? paint->Id : 0);
        fit(VehicleItemType::Vinyl, Draw(vinyls, random));
        fit(VehicleItemType::Wheel, Draw(wheels, random));
        const BotData* identity = Draw(identities, random);
        bot->UserId = identity->Id;
        bot->UserName = identity->Name;
        bot->IsFakeUser = true;
    }
    return bots;
}

void RaceInfoSaveData::DescribeFields(RowFields& field) {
    field(UserId, RaceInfo_UserId);
    field(UserName, User_Name);
    field(FBID, User_FBID);
    field(ClanId, User_ClanId);
    field(Trophies, Currency_Amount);
    field(VehicleType, RaceInfo_VehicleId);
    field(VehicleItems1, RaceInfo_VehicleItems1);
    field(VehicleItems2, RaceInfo_VehicleItems2);
    field(ArenaId, RaceInfo_ArenaId);
    field(Seed, RaceInfo_Seed);
    field(RaceId, RaceInfo_RaceId);
    field(Data, RaceInfo_Data);
    field(RaceDate, RaceInfo_RaceDate);
    field(IsFakeUser, RaceInfo_Fake);
    field(LastTrophies, RaceInfo_LastTrophies);
    field(LaneIndex, RaceInfo_LaneIndex);
    field(IsEnabled, RaceInfo_IsEnabled);
    field(HasBattlePass, BattlePass_IsPaid);

    // Unlike any other field, a missing time does not keep its value but becomes 0.
    int64_t units = field.IsReading() ? 0 : std::llround(double{Time} * TimeUnitsPerSecond);
    // Written times are rounded to the nearest unit: 12.34567 seconds become 123457, which reads
    // back as 12.3457.
    field(units, RaceInfo_Time);
    if (field.IsReading()) Time = static_cast<float>(units) / TimeUnitsPerSecond;
}

void RaceInfoSaveData::AfterInit() {
    // The cache is checked by car type alone, so a second reading with the same car but other
    // items would otherwise keep returning the old items.
    vehicle = nullptr;
    if (!Data || IsPlainRelativePath(*Data)) return;
    Log::Warning("The recording of race {} lies outside the storage and is dropped", RaceId);
    Data.reset();
}

const VehicleData* RaceInfoSaveData::GetVehicleData() const {
    return VehicleData::GetData(VehicleType);
}

const ArenaData* RaceInfoSaveData::GetArenaData() const {
    return ArenaData::GetData(ArenaId);
}

Ref<VehicleSaveData> RaceInfoSaveData::GetVehicleSaveData() const {
    // Items are copied only when the row is built, so they must be set before the first call.
    if (!vehicle || vehicle->Type != VehicleType) {
        vehicle = MakeRef<VehicleSaveData>(UserId, VehicleType);
        vehicle->Items1 = VehicleItems1;
        vehicle->Items2 = VehicleItems2;
    }
    return vehicle;
}

}  // namespace vx
