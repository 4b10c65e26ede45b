/*
 * Runs the clan editor on one working record, which the create and modify delegates both receive.
 * Set chooses that record, stores the delegates, binds the widgets and draws them. The arrows and
 * popups each change a field and then call Redraw, which derives the texts, badges and enabled
 * arrows from the record again. Typing in the description takes another path: each change updates
 * only the counter, and the text enters the record when the edit ends.
 */
#include "screens/social/clans/UIClanCreatePanel.h"

#include "base/Text.h"
#include "data/social/LeagueTierData.h"
#include "data/texts/LocalizationData.h"
#include "engine/scene/ComponentType.h"
#include "screens/social/clans/ClanActions.h"
#include "screens/social/clans/ClanFieldPopups.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIClanCreatePanel);

namespace {

// A new clan starts open to join, with Tier1 as its minimum and a random logo. Name and country
// are not set here, and Redraw has a display for each of them being empty.
Ref<ClanSaveData> NewClan() {
    const auto clan = MakeRef<ClanSaveData>();
    clan->MinimumUserLeagueId = LeagueTier::Tier1;
    clan->JoinType = ClanJoinType::open;
    clan->LogoId = ClanData::GetData()->GetRandomClanLogo(ServerManager::Now()).logoId;
    return clan;
}

}  // namespace

void UIClanCreatePanel::Set(const Ref<ClanSaveData>& clan, ClanAction onCreate, ClanAction onModify) {
    OnCreateClan = std::move(onCreate);
    OnModifyClan = std::move(onModify);
    goHasClan->SetActive(static_cast<bool>(clan));
    goNoClan->SetActive(!clan);
    // Edits are written to the clone, so the caller's record keeps its values while the panel is
    // open.
    clanSaveData = clan ? clan->Clone() : NewClan();
    // Written here and not in Redraw, so the original name stays in view while txtClanName follows
    // the edits.
    Extensions::SetPlayerText(txtClanOriginalName, clanSaveData->Name);

    const ClanData& rules = *ClanData::GetData();
    entDescription->SetLimit(rules.DescriptionCharacterLimit);
    entDescription->OnChanged.Add({this, &UIClanCreatePanel::ShowDescriptionLength});
    // Redraw writes the record's description back into the entry, so the typed text has to be in
    // the record before another control causes a redraw.
    entDescription->OnEndEdit.Add({this, [this](const std::string& typed) { clanSaveData->Description = typed; }});
    btnCreate->SetPrice(rules.CreateClanPrice, false, false);
    BindButtons();
    Redraw();
}

void UIClanCreatePanel::BindButtons() {
    // The delegates get the working record itself, as it stands at the moment of the click.
    btnCreate->Click = {this, [this] { OnCreateClan(clanSaveData); }};
    btnModify->Click = {this, [this] { OnModifyClan(clanSaveData); }};
    btnName->Click = {this, &UIClanCreatePanel::OnBtnName};
    btnLogo->Click = {this, &UIClanCreatePanel::OnBtnLogo};
    btnCountry->Click = {this, &UIClanCreatePanel::OnBtnCountry};
    // The neighbour is looked up at the click, not when the button is bound, so repeated clicks
    // move on from the type chosen last.
    btnJoinTypeLeft->Click = {this, [this] { SetJoinType(JoinTypeAt(-1)); }};
    btnJoinTypeRight->Click = {this, [this] { SetJoinType(JoinTypeAt(1)); }};
    btnLeagueLeft->Click = {this,
                            [this] { SetMinLeague(LeagueTierData::GetPrevious(clanSaveData->MinimumUserLeagueId)); }};
    btnLeagueRight->Click = {this,
                             [this] { SetMinLeague(LeagueTierData::GetNext(clanSaveData->MinimumUserLeagueId)); }};
}

void UIClanCreatePanel::Redraw() {
    const ClanSaveData& clan = *clanSaveData;
    if (clan.Name.empty())
        txtClanName->SetTextId("ClanEdit_enter_name"_id);
    else
        txtClanName->SetText(clan.Name);
    entDescription->SetText(clan.Description);
    ShowDescriptionLength(clan.Description);
    uiCountryFlag->Set(clan.CountryCode);
    goNoCountry->SetActive(clan.CountryCode.empty());
    uiClanLogo->Set(clanSaveData);

    const ClanJoinTypeData* joinType = JoinTypeAt(0);
    txtJoinType->SetText(joinType ? joinType->GetName() : "");
    // An arrow is enabled only while there is a neighbour on its side, so the choice stops at both
    // ends and does not wrap around.
    btnJoinTypeLeft->Enable(JoinTypeAt(-1) != nullptr);
    btnJoinTypeRight->Enable(JoinTypeAt(1) != nullptr);

    // No image is passed, because this panel shows the tier by its name alone.
    ShowTier(nullptr, txtMinLeague, clan.GetMinLeagueTierData());
    btnLeagueLeft->Enable(LeagueTierData::GetPrevious(clan.MinimumUserLeagueId) != nullptr);
    btnLeagueRight->Enable(LeagueTierData::GetNext(clan.MinimumUserLeagueId) != nullptr);
}

void UIClanCreatePanel::ShowDescriptionLength(const std::string& description) {
    txtDescriptionCounter->SetText(
        fmt::format("{}/{}", text::Utf16Length(description), ClanData::GetData()->DescriptionCharacterLimit));
}

// Steps by the enum's number: from a type numbered 1, steps of -1 and 1 look up 0 and 2. The sum
// may match no join type, so callers must test the result for null.
const ClanJoinTypeData* UIClanCreatePanel::JoinTypeAt(int step) const {
    return ClanData::GetData()->GetClanJoinType(static_cast<ClanJoinType>(ToInt(clanSaveData->JoinType) + step));
}

// Null keeps the present type, and the panel is redrawn either way.
void UIClanCreatePanel::SetJoinType(const ClanJoinTypeData* type) {
    if (type) clanSaveData->JoinType = type->Type;
    Redraw();
}

void UIClanCreatePanel::SetMinLeague(const LeagueTierData* tier) {
    if (tier) clanSaveData->MinimumUserLeagueId = tier->Type;
    Redraw();
}

Task<> UIClanCreatePanel::OnBtnName() {
    // This popup is handed the whole record, so nothing is copied back afterwards, unlike the logo
    // and the country below.
    co_await UIController::Instance()->ShowPanelAndWait<UIClanChangeNamePopup>({clanSaveData});
    if (IsAlive()) Redraw();
}

Task<> UIClanCreatePanel::OnBtnLogo() {
    co_await UIController::Instance()->ShowPanelAndWait<UIClanLogoDesignPopup>({clanSaveData->LogoId});
    // The panel may be gone by the time the popup closes, so this test comes before any member is
    // touched.
    if (!IsAlive()) co_return;
    // The result comes through a static member that all uses of the popup share, so it is read as
    // soon as the wait ends.
    clanSaveData->LogoId = UIClanLogoDesignPopup::LAST_DESIGNED_LOGO_ID;
    Redraw();
}

Task<> UIClanCreatePanel::OnBtnCountry() {
    co_await UIController::Instance()->ShowPanelAndWait<UICountrySelectPopup>({clanSaveData->CountryCode});
    if (!IsAlive()) co_return;
    clanSaveData->CountryCode = UICountrySelectPopup::LAST_SELECTED_COUNTRYCODE;
    Redraw();
}

}  // namespace vx
