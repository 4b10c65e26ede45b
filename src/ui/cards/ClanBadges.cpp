/*
 * Fills small clan widgets from save data and from the shared tables in ClanData,
 * ClanLeagueTierData and CountryInfo. Each Set overwrites what the widget showed before, so a
 * widget can be used again for another clan, medal or country. Lookups that find nothing end in a
 * default entry, an empty sprite or a hidden part.
 */
#include "ui/cards/ClanBadges.h"

#include "data/social/ClanData.h"
#include "data/social/CountryInfo.h"
#include "data/social/LeagueTierData.h"
#include "engine/scene/ComponentType.h"
#include "player/rows/ClanLeagueSaveData.h"
#include "player/rows/ClanSaveData.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIClanLogo);
VX_COMPONENT(UIClanJoinType);
VX_COMPONENT(UIClanMedal);
VX_COMPONENT(UIPerk);
VX_COMPONENT(UIClanPerks);
VX_COMPONENT(UICountryFlag);

using Extensions::SetActiveFast;
using Extensions::SetSprite;

namespace {

// An index outside the list gives the first entry: with 5 entries, both -1 and 5 give entry 0. The
// list must have at least one entry, and the result refers into it.
template <class T>
const T& AtOrFirst(const std::vector<T>& list, int index) {
    return list[index >= 0 && index < std::ssize(list) ? index : 0];
}

void ShowTinted(const Ref<Image>& image, const AssetData& sprite, Color color) {
    SetSprite(image, sprite);
    if (image) image->SetColor(color);
}

}  // namespace

void UIClanLogo::Set(const Ref<ClanSaveData>& clan) {
    if (!clan) return SetActive(false);
    Extensions::SetPlayerText(txtName, clan->Name);
    Set(clan->GetLogoData());
}

void UIClanLogo::Set(const ClanLogoData& logo) {
    constexpr float FaintCopyAlpha = 0.1f;
    const ClanData& parts = *ClanData::GetData();
    const Color frontColor = AtOrFirst(parts.Colors, logo.frontColorIdx);
    ShowTinted(imgBack, AtOrFirst(parts.LogoBackgrounds, logo.backIdx), AtOrFirst(parts.Colors, logo.backColorIdx));
    ShowTinted(imgFront, AtOrFirst(parts.LogoFronts, logo.frontIdx), frontColor);
    // The front emblem is used twice, the second time at a tenth of full opacity, and both copies
    // share one colour.
    ShowTinted(imgFront2, AtOrFirst(parts.LogoFronts, logo.frontIdx), frontColor.WithAlpha(FaintCopyAlpha));
}

// A type that matches none of the three leaves all the marks off; one without data gets an empty
// title.
void UIClanJoinType::Set(ClanJoinType type) {
    SetActiveFast(goOpen, type == ClanJoinType::open);
    SetActiveFast(goClosed, type == ClanJoinType::closed);
    SetActiveFast(goInviteOnly, type == ClanJoinType::inviteOnly);
    const ClanJoinTypeData* data = ClanData::GetData()->GetClanJoinType(type);
    Extensions::SetText(txtTitle, data ? data->GetName() : "");
}

void UIClanMedal::Set(const Ref<ClanMedalData>& medal) {
    const ClanLeagueTierData* tier = ClanLeagueTierData::GetData(medal->LeagueId);
    SetSprite(imgBG, tier ? tier->MedalBG : AssetData());
    SetSprite(imgLeagueIcon, tier ? tier->Icon : AssetData());
    SetActiveFast(goRank1, medal->Rank == 1);
    SetActiveFast(goRank2, medal->Rank == 2);
    SetActiveFast(goRank3, medal->Rank == 3);
    // The marks exclude each other: ranks 1 to 3 have their own, 4 to 10 share this one, and 11
    // shows none.
    SetActiveFast(goRank10, medal->Rank > 3 && medal->Rank <= 10);
    // The handler holds its own reference to the medal, which keeps it alive until a click.
    if (btn) btn->Click = [medal] { UIController::Instance()->ShowPanel<UIClanMedalInfoPopup>({medal}); };
}

void UIClanPerks::Set(const ClanLeagueTierData* tier) {
    SetActiveFast(perkGem, tier != nullptr);
    SetActiveFast(perkTrophy, tier && tier->ExtraTrophy > 0);
    // Both perks are hidden by now, and there is no tier to read numbers from.
    if (!tier) return;
    perkGem->Set(fmt::format("+{}%", tier->GemDropPercent));
    perkTrophy->Set(fmt::format("+{}", tier->ExtraTrophy));
}

void UICountryFlag::Set(std::string_view countryCode) {
    const CountryInfo* country = countryCode.empty() ? nullptr : CountryInfo::GetCountryInfo(countryCode);
    SetActive(country != nullptr);
    if (!country) return;
    Extensions::SetText(txtName, country->Name);
    // The flag comes from another table than the name, under the country's Alpha2 code. A known
    // country without a flag keeps its name and gets an empty sprite.
    const ClanCountryInfo* flag = ClanData::GetData()->GetCountryInfo(country->Alpha2);
    SetSprite(img, flag ? flag->Sprite : AssetData());
}

}  // namespace vx
