/// The clan editor. It works on a record of its own, so nothing reaches the player's tables before the server agrees.
#pragma once

#include "data/social/ClanData.h"
#include "engine/gui/widgets/TextEntry.h"
#include "player/rows/ClanSaveData.h"
#include "ui/cards/ClanBadges.h"

namespace vx {

class UIClanCreatePanel : public Component {
public:
    using ClanAction = Delegate<void(Ref<ClanSaveData>)>;

    /// Edits a copy of `clan`, or without one designs a new clan.
    void Set(const Ref<ClanSaveData>& clan, ClanAction onCreate, ClanAction onModify);

private:
    void BindButtons();
    void Redraw();
    void ShowDescriptionLength(const std::string& description);
    /// The join type so many places from the present one, or null.
    const ClanJoinTypeData* JoinTypeAt(int step) const;
    void SetJoinType(const ClanJoinTypeData* type);
    void SetMinLeague(const LeagueTierData* tier);
    Task<> OnBtnName();
    Task<> OnBtnLogo();
    Task<> OnBtnCountry();

    Ref<SceneObject> goHasClan, goNoClan, goNoCountry;
    Ref<Text> txtClanOriginalName, txtClanName, txtDescriptionCounter, txtJoinType, txtMinLeague;
    Ref<TextEntry> entDescription;
    Ref<UIClanLogo> uiClanLogo;
    Ref<UICountryFlag> uiCountryFlag;
    Ref<UIButton> btnName, btnLogo, btnCountry, btnJoinTypeLeft, btnJoinTypeRight, btnLeagueLeft, btnLeagueRight,
        btnCreate, btnModify;

    ClanAction OnCreateClan, OnModifyClan;
    Ref<ClanSaveData> clanSaveData;

    BOOST_DESCRIBE_CLASS(UIClanCreatePanel, (Component), (), (),
                         (goHasClan, goNoClan, goNoCountry, txtClanOriginalName, txtClanName, txtDescriptionCounter,
                          txtJoinType, txtMinLeague, entDescription, uiClanLogo, uiCountryFlag, btnName, btnLogo,
                          btnCountry, btnJoinTypeLeft, btnJoinTypeRight, btnLeagueLeft, btnLeagueRight, btnCreate,
                          btnModify))
};

}  // namespace vx
