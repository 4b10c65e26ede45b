/// The clan settings: limits, the parts of a logo, join types and country flags.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/rewards/Price.h"
#include "data/shared/SerializableDateTime.h"
#include "data/social/LeagueTier.h"

namespace vx {

/// A logo: indexes into the backgrounds, fronts and colours, and the id that packs them a byte each.
struct ClanLogoData {
    int32_t logoId = 0;
    int32_t backIdx = 0;
    int32_t backColorIdx = 0;
    int32_t frontIdx = 0;
    int32_t frontColorIdx = 0;

    ClanLogoData() = default;
    explicit ClanLogoData(int32_t id);
    void RefreshLogoId();
};

struct ClanJoinTypeData {
    ClanJoinType Type = ClanJoinType::none;

    std::string GetName() const;
};
BOOST_DESCRIBE_STRUCT(ClanJoinTypeData, (), (Type))

struct ClanCountryInfo {
    std::string Name;
    std::string ABR;  ///< The two-letter code.
    AssetData Sprite;
};
BOOST_DESCRIBE_STRUCT(ClanCountryInfo, (), (Name, ABR, Sprite))

struct ClanData : ISingleData<ClanData> {
    using ClanLogoData = vx::ClanLogoData;

    int32_t MaxMemberCount = 10;
    int32_t DescriptionCharacterLimit = 80;
    Price CreateClanPrice;
    SerializableDateTime FirstSeasonmMonth;
    std::vector<Color32> Colors;
    std::vector<AssetData> LogoBackgrounds;
    std::vector<AssetData> LogoFronts;
    std::vector<ClanJoinTypeData> ClanJoinTypes;
    std::vector<ClanCountryInfo> CountryInfos;

    /// Seasons are calendar months, counted from 1.
    int GetClanSeason(DateTime serverTime) const;
    int GetClanSeason(std::string_view seed) const;
    const ClanJoinTypeData* GetClanJoinType(ClanJoinType type) const;
    const ClanCountryInfo* GetCountryInfo(std::string_view alpha2) const;
    ClanLogoData GetRandomClanLogo(DateTime serverTime) const;
};
BOOST_DESCRIBE_STRUCT(ClanData, (),
                      (MaxMemberCount, DescriptionCharacterLimit, CreateClanPrice, FirstSeasonmMonth, Colors,
                       LogoBackgrounds, LogoFronts, ClanJoinTypes, CountryInfos))

}  // namespace vx
