/// The authoring model of the spreadsheet.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/plain/SerializableDictionary.h"
#include "data/texts/LocalizationString.h"

namespace vx {

struct Balance_Localization {
    using ID = LocalizationID;
    using LocalizedVersions = SerializableDictionary<LanguageType, std::string>;

    struct LocalizedItem {
        ID id;
        LocalizedVersions localizations;
        std::string sheetName;
    };
    using LocalizedItems = SerializableDictionary<ID, LocalizedItem>;

    LocalizedItems items;
    /// The highest row number read from each worksheet.
    std::map<LocalizationSheetType, int> LastRowId;

    /// With `needWarningDesc`, what is missing shows as "UNLOCALIZED_…" and not as nothing.
    std::string Localize(const ID& id, LanguageType language, bool needWarningDesc) const;
};

struct Balance_PlayerXP {
    struct Level {
        int32_t level = 0;
        int32_t xpTotal = 0;
    };

    SerializableDictionary<int32_t, Level> Levels;

    /// The level whose total is the next above `xp`; 999 when there is none.
    int GetLevel(int xp) const;
    /// Measured from the first level whose total is not below `xp`, towards the one after it.
    float GetLevelProgress(int xp) const;
};

struct Balance_StoryMode {
    struct Chapter {
        int32_t id = 0;
        LocalizationID name;
    };

    SerializableDictionary<int32_t, Chapter> chapters;
};

struct Balance_Items {
    enum class eItemID { none, playerXP, VIPPoints, Cash, Gold, Energy, LootBoxSmall, LootBoxBig };
    enum class ePurchaseType { none };

    struct ItemType {
        eItemID id = eItemID::none;
        LocalizationID name;
        LocalizationID desc;
        int32_t categoryID = 0;
    };
    struct ItemCategory {
        int32_t id = 0;
        LocalizationID name;
        Color color;
    };
    struct ItemWithQuantity {
        eItemID id = eItemID::none;
        int32_t count = 0;
    };
    struct PurchaseItemParams {
        std::vector<ItemWithQuantity> spendItems;
        std::vector<ItemWithQuantity> buyItems;
        ePurchaseType type = ePurchaseType::none;
    };

    SerializableDictionary<eItemID, ItemType> itemTypes;
    SerializableDictionary<int32_t, ItemCategory> itemCategories;
};

struct GameBalance {
    Balance_Localization localization;
    Balance_PlayerXP xp;
    Balance_Items itemTypes;
    Balance_StoryMode storyMode;
};

}  // namespace vx
