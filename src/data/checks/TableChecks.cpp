/*
 * Checks what concerns whole tables: how many records they hold, which keys must exist, and
 * whether names and links resolve. CheckTables covers counts, keys, panels and tutorials;
 * CheckReferences instead walks the text ids and assets that the checker finds. A rule about one
 * record is filed under that record, a rule about absence under its table, since there is no
 * record to point to. The sets that detect duplicates are local to each call.
 */
#include "data/checks/Checker.h"
#include "data/load/AllRecords.h"
#include "data/load/Notation.h"

namespace vx {

namespace {

// The comma fold repeats the rule for each type in the list, left to right. Zero records fail as
// well as two. Other checks fetch ClanData, GeneralData and the like through Only and use the
// result at once, so a table read that way belongs in this list.
template <class... T>
void CheckSingle(Checker& checker) {
    (checker.OfTable<T>().Require(checker.Table<T>().size() == 1, "", "must hold exactly one record"), ...);
}

template <class... T>
void CheckNotEmpty(Checker& checker) {
    (checker.OfTable<T>().Require(!checker.Table<T>().empty(), "", "must hold a record"), ...);
}

/// The keys are unique, and the required ones are there.
template <class T, class Key = int32_t>
void CheckKeys(Checker& checker, const std::vector<Key>& required = {}) {
    // Enum and integer keys both land here as int32_t. The insert gives false in second when the
    // key was already present, so the later of two equal records gets the complaint.
    std::set<int32_t> keys;
    for (const T* record : checker.Table<T>())
        checker.Of(record).Require(keys.insert(record->IDType).second, "", "an earlier record has the same key");
    for (const Key key : required)
        checker.OfTable<T>().Require(keys.contains(static_cast<int32_t>(key)), "", fmt::format("{} is missing", key));
}

/// Every named value of the enumeration within the inclusive ranges.
template <class Enum>
std::vector<Enum> Named(std::initializer_list<std::pair<Enum, Enum>> ranges) {
    // Values come out range by range, and overlapping ranges would repeat a value. Numbers without
    // a name are skipped: 100 to 201 of SoundType gives nine sounds, and 105 to 109 ask for
    // nothing.
    std::vector<Enum> values;
    for (const auto& [first, last] : ranges)
        for (const Enum value : EnumValues<Enum>())
            if (value >= first && value <= last) values.push_back(value);
    return values;
}

void CheckRequiredRows(Checker& checker) {
    CheckKeys<TimeZoneData>(checker, {1});
    CheckKeys<AvatarData>(checker, {1});
    CheckKeys<MonthlyCardData>(checker, {1});
    CheckKeys<ArenaData, ArenaType>(checker, {ArenaType::Arena1, ArenaType::Arena2, ArenaType::Arena3,
                                              ArenaType::Arena4, ArenaType::Arena5, ArenaType::Tutorial});
    CheckKeys<LeagueTierData>(checker, std::vector{LeagueTier::Tier1});
    CheckKeys<ClanLeagueTierData>(checker, std::vector{ClanLeagueTier::ClanTier1});
    CheckKeys<PowerupData>(checker, std::vector{PowerupType::Nitro});
    CheckKeys<FreeChestData>(checker, Named<ChestSlot>({{ChestSlot::DailyLoginPremium, ChestSlot::Free2}}));
    CheckKeys<ChestData>(checker, Named<ChestType>({{ChestType::Bronze, ChestType::Champion}}));
    CheckKeys<SoundData>(checker, Named<SoundType>({{SoundType::Game_Crash, SoundType::Game_PoliceRadio}}));
    CheckKeys<IAPData>(checker, Named<IAPType>({{IAPType::SCPack1, IAPType::CurrencyBundle3},
                                                {IAPType::ChestBronzeKey, IAPType::ChestGoldKey}}));
    CheckKeys<LanguageData>(
        checker, Named<LanguageType>({{LanguageType::EN, LanguageType::CH}, {LanguageType::VIE, LanguageType::VIE}}));
    CheckKeys<CurrencyData>(checker, Named<CurrencyType>({{CurrencyType::Soft, CurrencyType::BattlePassXP},
                                                          {CurrencyType::CarKeyBronze, CurrencyType::CarKeyGold},
                                                          {CurrencyType::Video, CurrencyType::Video}}));
    CheckKeys<VehicleClassData>(checker,
                                Named<VehicleClassType>({{VehicleClassType::Class_C, VehicleClassType::Class_A}}));
    CheckKeys<VehicleStatTypeData>(checker, Named<StatType>({{StatType::TopSpeed, StatType::RespawnTime},
                                                             {StatType::POWER, StatType::GearSwitchSpeed}}));
    // Covers types 1 to 5; None and General_MAX lie outside the range and need no record.
    CheckKeys<TutorialData>(checker, Named<TutorialType>({{TutorialType::Ingame, TutorialType::BattlePass}}));
    // With no list given, the tables from here on are tested for unique keys alone.
    CheckKeys<WorldData>(checker);
    CheckKeys<VehicleData>(checker);
    CheckKeys<VehicleBrandData>(checker);
    CheckKeys<BundleData>(checker);
    CheckKeys<MessageData>(checker);
    CheckKeys<NotificationData>(checker);
    CheckKeys<WeeklyRewardData>(checker);
    CheckKeys<MissionTypeData>(checker);
}

void CheckPanels(Checker& checker) {
    // The views point into the panel records, which must outlive this set. UIPanelData::GetData
    // searches by this name, so two equal names could not be told apart.
    std::set<std::string_view> names;
    for (const UIPanelData* panel : checker.Table<UIPanelData>())
        checker.Of(panel).Require(names.insert(panel->PanelAsset.Name).second, "PanelAsset",
                                  "another template is also named " + panel->PanelAsset.Name);
}

/// Each tutorial sets the scene for the next, so none may be left out or forgotten.
void CheckTutorials(Checker& checker) {
    for (const TutorialData* tutorial : checker.Table<TutorialData>()) {
        const auto rules = checker.Of(tutorial);
        rules.Require(tutorial->Enabled, "Enabled", "must be true");
        rules.Require(tutorial->NeedToSaveDatabase, "NeedToSaveDatabase", "must be true");
        rules.Require(!tutorial->AutoCompleteIfConditionsDoesntMatch, "AutoCompleteIfConditionsDoesntMatch",
                      "must be false");
        // Comparing neighbours is enough to order the whole chain, because CheckRequiredRows
        // demands types 1 to 5. A type without a predecessor in the table passes. Priorities 10,
        // 20, 20 fail at the third, since equal values leave the order open.
        const TutorialData* earlier = checker.Find<TutorialData>(tutorial->IDType - 1);
        rules.Require(!earlier || earlier->Priority < tutorial->Priority, "Priority", "must rise with the type");
    }
}

}  // namespace

void CheckTables(Checker& checker) {
    CheckSingle<LocalizationData, GeneralData, VehicleItemData, ClanData, BattlePassData, CarSeriesEventData>(checker);
    CheckNotEmpty<XPSystemData, WeeklyRewardData, DailyMissionData, VehicleMissionData>(checker);
    CheckRequiredRows(checker);
    CheckPanels(checker);
    CheckTutorials(checker);
}

void CheckReferences(Checker& checker) {
    for (const auto& text : checker.All<LocalizationID>())
        if (!text.Value->id.empty()) checker.Of(text).RequireText(text.Value->id, "");

    for (const auto& found : checker.All<AssetData>()) {
        const AssetData& asset = *found.Value;
        // An asset without a name counts as not set, so neither its path nor its bundle is
        // examined.
        if (asset.Name.empty()) continue;
        const auto rules = checker.Of(found);
        rules.Require(!EntryOf(asset).empty(), "Path", "is empty, or is built in and lacks \"Resources/\"");
        if (asset.AssetBundleName.empty()) continue;
        // Two failures share the message below: a name that is no BundleID, and a BundleID without
        // a BundleData record. The test of bundle must come first, as it guards the dereference.
        const auto bundle = EnumFromName<BundleID>(asset.AssetBundleName);
        rules.Require(bundle && checker.Find<BundleData>(*bundle), "", "there is no bundle " + asset.AssetBundleName);
    }
}

}  // namespace vx
