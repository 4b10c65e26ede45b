/*
 * Packs and unpacks clan logos, finds join types and countries in the settings' lists, and numbers
 * seasons from the first month set there. A random logo gets its four indexes from one generator,
 * and its id is packed from them last.
 */
#include "data/social/ClanData.h"

#include "core/plain/TimeUtils.h"
#include "data/shared/Lookup.h"
#include "data/texts/LocalizationData.h"

namespace vx {

// The id 0x01020304 unpacks to front 1, background 2, front colour 3 and background colour 4.
// Masking after the shift removes the sign bits of a negative id.
ClanLogoData::ClanLogoData(int32_t id)
    : logoId(id),
      backIdx(id >> 16 & 0xFF),
      backColorIdx(id & 0xFF),
      frontIdx(id >> 24 & 0xFF),
      frontColorIdx(id >> 8 & 0xFF) {}

void ClanLogoData::RefreshLogoId() {
    // The sum is formed in 64 bits because a front index of 128 or more exceeds int32_t; it wraps
    // to a negative id. Each index must fit a byte, or it spills into its neighbour.
    logoId = Wrap32(((int64_t{frontIdx} * 256 + backIdx) * 256 + frontColorIdx) * 256 + backColorIdx);
}

std::string ClanJoinTypeData::GetName() const {
    return LocalizationData::GetText(fmt::format("ClanJoinType_{}", ToInt(Type)));
}

int ClanData::GetClanSeason(DateTime serverTime) const {
    return FirstSeasonmMonth.SeasonOf(serverTime);
}

int ClanData::GetClanSeason(std::string_view seed) const {
    return GetClanSeason(TimeUtils::GetSeedDateTime(seed));
}

const ClanJoinTypeData* ClanData::GetClanJoinType(ClanJoinType type) const {
    return FindBy(ClanJoinTypes, &ClanJoinTypeData::Type, type);
}

const ClanCountryInfo* ClanData::GetCountryInfo(std::string_view alpha2) const {
    return FindBy(CountryInfos, &ClanCountryInfo::ABR, alpha2);
}

ClanLogoData ClanData::GetRandomClanLogo(DateTime serverTime) const {
    SeededRandom rand = TimeUtils::GetRandom(serverTime);
    const auto indexInto = [&rand](const auto& list) { return rand.Next(0, static_cast<int32_t>(list.size())); };
    ClanLogoData logo;
    // The draws share one generator, so their order decides the logo.
    logo.backIdx = indexInto(LogoBackgrounds);
    logo.backColorIdx = indexInto(Colors);
    logo.frontIdx = indexInto(LogoFronts);
    logo.frontColorIdx = indexInto(Colors);
    logo.RefreshLogoId();
    return logo;
}

}  // namespace vx
