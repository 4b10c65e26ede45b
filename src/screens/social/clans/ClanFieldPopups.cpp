/*
 * Three popups each take the present value as a parameter and close on saving. The name popup
 * writes straight into the clan it was given, while the country and logo popups leave their result
 * in a static member, which outlives them. In those two, a pick updates the highlights and enables
 * saving only if it differs from the starting value.
 */
#include "screens/social/clans/ClanFieldPopups.h"

#include "base/Text.h"
#include "data/social/CountryInfo.h"
#include "engine/scene/ComponentType.h"
#include "player/LocalUserData.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIClanChangeNamePopup);
VX_COMPONENT(UICountrySelectComponent);
VX_COMPONENT(UICountrySelectPopup);
VX_COMPONENT(UIClanLogoDesignItemComponent);
VX_COMPONENT(UIClanLogoDesignPopup);

// Returns true when there are errors, so callers go on only on false. The errors share one popup,
// one to a line.
bool ReportClanNameErrors(const ClanSaveData& clan) {
    const auto errors = LocalUserData::GetClanCreateErrors(clan);
    if (!errors.empty()) UIController::Instance()->ShowInfoPopupAndWait(text::Join(errors, "\n"));
    return !errors.empty();
}

void UIClanChangeNamePopup::InitComponents() {
    clanSaveData = paramList.Get(0, MakeRef<ClanSaveData>());
    originalName = clanSaveData->Name;
    entName->SetLimit(ClanSaveData::MaxNameLength);
    entName->SetText(originalName);
    entName->OnEndEdit.Add({this, [this](const std::string& name) { clanSaveData->Name = name; }});
    btnSave->Click = {this, &UIClanChangeNamePopup::OnBtnSave};
}

void UIClanChangeNamePopup::OnBtnSave() {
    // An unchanged name closes the popup without being checked; a changed one has to pass first.
    if (clanSaveData->Name == originalName || !ReportClanNameErrors(*clanSaveData)) Close();
}

void UICountrySelectComponent::Set(const CountryInfo& country, Action onClick) {
    CountryCode = country.Alpha3;
    uiCountryFlag->Set(CountryCode);
    // The international mark shows only for an empty code.
    goInternational->SetActive(CountryCode.empty());
    txtCountry->SetText(country.Name);
    btn->Click = std::move(onClick);
}

void UICountrySelectPopup::InitComponents() {
    btnSave->Click = {this, &UICountrySelectPopup::OnBtnSave};
    LAST_SELECTED_COUNTRYCODE = paramList.Get<std::string>(0);
    for (const CountryInfo& country : CountryInfo::Countries()) {
        const auto row = UIController::GetOrCreateListElement(rows, rows.size(), rowTemplate);
        row->SetActive(true);
        // The code is captured by value, since the action outlives this loop.
        row->Set(country, {this, [this, code = country.Alpha3] { Select(code); }});
    }
    Select(LAST_SELECTED_COUNTRYCODE);
}

void UICountrySelectPopup::OnStart() {
    for (const auto& row : rows)
        if (row->CountryCode == selectedCountryCode) scroller->ScrollTo(*row->GetComponent<GuiRect>());
}

void UICountrySelectPopup::Select(const std::string& code) {
    selectedCountryCode = code;
    for (const auto& row : rows) row->Select(row->CountryCode == code);
    // Going back to the code that the popup opened with disables saving again.
    btnSave->Enable(code != LAST_SELECTED_COUNTRYCODE);
}

void UICountrySelectPopup::OnBtnSave() {
    LAST_SELECTED_COUNTRYCODE = selectedCountryCode;
    Close();
}

void UIClanLogoDesignItemComponent::Set(const AssetData& sprite, Action onClick) {
    Extensions::SetSprite(img, sprite);
    btn->Click = std::move(onClick);
}

void UIClanLogoDesignItemComponent::Set(Color color, Action onClick) {
    img->SetColor(color);
    btn->Click = std::move(onClick);
}

// `part` points at one index field of the logo, so one function serves all four strips. With
// `backIdx`, a click on the third item sets `logo.backIdx` to 2, and OnChanged then redraws the
// logo and the highlights from `logo`.
template <class Choice>
void UIClanLogoDesignPopup::AddStrip(const Ref<ScrollView>& scroller, int32_t ClanLogoData::* part,
                                     const std::vector<Choice>& choices) {
    const auto original =
        Extensions::Find(scroller->Owner(), "item", -1)->GetComponent<UIClanLogoDesignItemComponent>();
    Strip strip{scroller, part, {}};
    for (int i = 0; i < std::ssize(choices); ++i) {
        const auto choose = [this, part, i] {
            logo.*part = i;
            OnChanged();
        };
        const auto item = UIController::GetOrCreateListElement(strip.Items, i, original);
        item->SetActive(true);
        item->Set(choices[i], Action{this, choose});
    }
    strips.push_back(std::move(strip));
}

void UIClanLogoDesignPopup::InitComponents() {
    btnSave->Click = {this, &UIClanLogoDesignPopup::OnBtnSave};
    LAST_DESIGNED_LOGO_ID = paramList.Get<int32_t>(0);
    logo = ClanLogoData(LAST_DESIGNED_LOGO_ID);
    const ClanData& parts = *ClanData::GetData();
    AddStrip(scrollerBack, &ClanLogoData::backIdx, parts.LogoBackgrounds);
    AddStrip(scrollerBackColor, &ClanLogoData::backColorIdx, parts.Colors);
    AddStrip(scrollerFront, &ClanLogoData::frontIdx, parts.LogoFronts);
    AddStrip(scrollerFrontColor, &ClanLogoData::frontColorIdx, parts.Colors);
    // The strips must exist by now, as OnChanged marks the chosen item in each.
    OnChanged();
}

void UIClanLogoDesignPopup::OnStart() {
    // The chosen index as a share of the strip's length: index 3 among 12 items gives 0.25.
    for (const Strip& strip : strips)
        strip.Scroller->SetScrollValue(static_cast<float>(logo.*strip.Part) / static_cast<float>(strip.Items.size()));
}

void UIClanLogoDesignPopup::OnChanged() {
    uiClanLogo->Set(logo);
    for (const Strip& strip : strips)
        for (int i = 0; i < std::ssize(strip.Items); ++i) strip.Items[i]->Select(i == logo.*strip.Part);
    // The id has to be brought up to date with the indexes before it is compared, or the button
    // would go by the previous choice.
    logo.RefreshLogoId();
    btnSave->Enable(logo.logoId != LAST_DESIGNED_LOGO_ID);
}

void UIClanLogoDesignPopup::OnBtnSave() {
    LAST_DESIGNED_LOGO_ID = logo.logoId;
    Close();
}

}  // namespace vx
