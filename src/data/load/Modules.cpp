/*
 * Reads the balance files into one holder for each record type, and notes in the catalogue where
 * each record came from. LoadResources names the files in turn; for each, AddModule reads the
 * records, lets a callback complete them, sets the ids of those with a key, moves them into the
 * holder and only then catalogues them. Files of the same type, such as those of the shop's
 * offers, share one holder.
 */
#include "data/load/Modules.h"

#include "data/load/AllRecords.h"
#include "data/load/BalanceFiles.h"
#include "data/load/Cataloguer.h"
#include "data/load/RecordReader.h"
#include "data/load/TextTable.h"
#include "data/shared/Lookup.h"

namespace vx {

namespace {

/// What a record is found by, if it has a key.
template <class T>
auto KeyOf(const T& record) {
    // The first member found wins, so a record with both Type and Id goes by its Type. With none
    // of the four the function returns void, which AddModule tests for.
    if constexpr (requires { record.Type; })
        return record.Type;
    else if constexpr (requires { record.Slot; })
        return record.Slot;
    else if constexpr (requires { record.ID; })
        return record.ID;
    else if constexpr (requires { record.Id; })
        return record.Id;
}

class ModuleLoader {
public:
    ModuleLoader(const BalanceFiles& source, Catalogue& into) : files(source), catalogue(into) {}

    /// Appends an asset's records to their table. `complete` may first add what the file leaves to be derived.
    template <class T>
    void AddModule(std::string_view asset, const std::function<void(std::vector<T>&)>& complete = {}) {
        const std::string path = PathOf(asset);
        std::vector<T> records = Read<T>(asset);
        // Runs before the records are moved and catalogued, so that derived values and added
        // records get their ids and places just like those from the file.
        if (complete) complete(records);

        auto& entry = Holders[typeid(T)];
        if (!entry) entry = std::make_unique<DataHolder<T>>();
        // The first path stays when more files of a type follow: for the offers it is
        // balance/iap/iaps_hcpacks.json, though each record's name still gives its own file.
        catalogue.Tables.emplace(typeid(T), path);
        for (size_t index = 0; index < records.size(); ++index) {
            std::string name = fmt::format("{}: [{}]", path, index);
            // A keyed record is named as in "balance/arenas.json: Arena3"; one without a key keeps
            // the name with its position in the file, such as "[4]", and its IDType is not set
            // here.
            if constexpr (!std::is_void_v<decltype(KeyOf(records[index]))>) {
                records[index].IDType = static_cast<int32_t>(KeyOf(records[index]));
                name = fmt::format("{}: {}", path, KeyOf(records[index]));
            }
            // The catalogue stores addresses, so it must be given the record at its place in the
            // holder, not the one in the local vector, which is gone when this method ends.
            const T& record = static_cast<DataHolder<T>&>(*entry).Add(std::move(records[index]));
            Cataloguer::Add(catalogue, record, name, LowestArenaOf(record));
        }
    }

    template <class T>
    std::vector<T> Read(std::string_view asset) const {
        try {
            return RecordReader::ReadFile<T>(PathOf(asset), files.At(PathOf(asset)));
        } catch (const JsonError& failure) {
            // A parse failure leaves as a BalanceError, the type that At throws for a missing
            // file, so callers have one type to handle.
            throw BalanceError(failure.what());
        }
    }

    DataBase::Holders Holders;

private:
    // The result must match the keys of BalanceFiles: "missions/dailymissions" becomes
    // "balance/missions/dailymissions.json".
    static std::string PathOf(std::string_view asset) { return fmt::format("balance/{}.json", asset); }
    static ArenaType LowestArenaOf(const auto&) { return ArenaType::Arena1; }
    static ArenaType LowestArenaOf(const ArenaData& arena) {
        // What the tutorial arena holds counts as met from the first arena on.
        return arena.IsTutorial() ? ArenaType::Arena1 : arena.Type;
    }

    const BalanceFiles& files;
    Catalogue& catalogue;
};

/// The file lists only the panels to preload; every other template gets a plain record.
void AddPanelTemplates(std::vector<UIPanelData>& panels, const BalanceFiles& files) {
    for (const std::string& path : text::Split(files.At(BalanceFiles::PanelList), '\n'))
        if (!path.empty() && !FindBy(panels, &UIPanelData::PanelAsset, AssetAt(path)))
            panels.emplace_back().PanelAsset = AssetAt(path);
}

/// The file gives only the four stats that the player upgrades.
void DeriveStats(std::vector<VehicleData>& vehicles, const std::vector<VehicleStatTypeData>& types) {
    for (VehicleData& vehicle : vehicles)
        for (VehicleStatData& stats : vehicle.VehicleStats)
            stats.Derive([&](StatType type) { return FindBy(types, &VehicleStatTypeData::Type, type); });
}

}  // namespace

DataBase::Holders LoadResources(const BalanceFiles& files, Catalogue& catalogue) {
    ModuleLoader loader(files, catalogue);
    loader.AddModule<UIPanelData>("uipanels", [&](auto& panels) { AddPanelTemplates(panels, files); });
    loader.AddModule<CurrencyData>("currencies");
    loader.AddModule<LanguageData>("languages");
    loader.AddModule<LocalizationData>("localization", [&](auto& tables) {
        for (LocalizationData& table : tables) table.Texts = ReadTextTable(files);
    });
    loader.AddModule<TimeZoneData>("timezones");
    loader.AddModule<WorldData>("world");
    loader.AddModule<VehicleData>("vehicles", [&](auto& vehicles) {
        // Read straight from the file, as the table of stat types is loaded only further down. The
        // temporary list lives until DeriveStats returns, so the lookups into it hold.
        DeriveStats(vehicles, loader.Read<VehicleStatTypeData>("vehiclestattypes"));
    });
    loader.AddModule<TutorialData>("tutorials");
    loader.AddModule<GeneralData>("generaldatas");
    loader.AddModule<XPSystemData>("xpsystem");
    loader.AddModule<BundleData>("bundles");
    loader.AddModule<VehicleBrandData>("vehiclebrands");
    loader.AddModule<VehicleClassData>("vehicleclasses");
    loader.AddModule<VehicleStatTypeData>("vehiclestattypes");
    loader.AddModule<ArenaData>("arenas");
    loader.AddModule<ChestData>("chests");
    loader.AddModule<AvatarData>("avatars");
    // All six files append to the one table of offers, in this order.
    for (const char* offers : {"hcpacks", "scpacks", "chests", "blueprints", "arenas", "bundles"})
        loader.AddModule<IAPData>(fmt::format("iap/iaps_{}", offers));
    loader.AddModule<LeagueTierData>("leaguetiers");
    loader.AddModule<ClanLeagueTierData>("clanleaguetiers");
    loader.AddModule<FreeChestData>("freechests");
    loader.AddModule<FreeCoinVideoData>("freecoinvideos");
    loader.AddModule<MonthlyCardData>("monthlycard");
    loader.AddModule<MessageData>("messages");
    loader.AddModule<PowerupData>("powerup");
    loader.AddModule<WeeklyRewardData>("dailyrewards");
    loader.AddModule<NotificationData>("notifications");
    loader.AddModule<SoundData>("sounds");
    loader.AddModule<VehicleItemData>("vehicleitems");
    loader.AddModule<ClanData>("clandatas");
    loader.AddModule<BattlePassData>("battlepass");
    loader.AddModule<CarSeriesEventData>("carseriesevent");
    loader.AddModule<MissionTypeData>("missions/missiontypes");
    loader.AddModule<DailyMissionData>("missions/dailymissions");
    loader.AddModule<VehicleMissionData>("missions/vehiclemissions");
    // Holders is a member of the loader and not a local variable, so the return would not move it
    // by itself.
    return std::move(loader.Holders);
}

}  // namespace vx
