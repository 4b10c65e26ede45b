/// The small widgets that show a clan: its logo, join type, medals, perks and flag. What they are given may come from
/// other players, so a part that the balance data lacks falls back or is hidden.
#pragma once

#include "data/social/LeagueTier.h"
#include "ui/widgets/UIButton.h"

namespace vx {

class ClanSaveData;
struct ClanLeagueTierData;
struct ClanLogoData;
struct ClanMedalData;

class UIClanLogo : public Component {
public:
    /// No clan switches the widget off, and only its owner switches it on again.
    void Set(const Ref<ClanSaveData>& clan);
    /// Leaves the name as it is.
    void Set(const ClanLogoData& logo);

private:
    OptionalRef<Image> imgBack, imgFront, imgFront2;
    OptionalRef<Text> txtName;

    BOOST_DESCRIBE_CLASS(UIClanLogo, (Component), (), (), (imgBack, imgFront, imgFront2, txtName))
};

class UIClanJoinType : public Component {
public:
    void Set(ClanJoinType type);

private:
    OptionalRef<SceneObject> goOpen, goInviteOnly, goClosed;
    OptionalRef<Text> txtTitle;

    BOOST_DESCRIBE_CLASS(UIClanJoinType, (Component), (), (), (goOpen, goInviteOnly, goClosed, txtTitle))
};

/// A click opens the medal's popup, with the `Ref<ClanMedalData>` as its parameter.
class UIClanMedal : public Component {
public:
    void Set(const Ref<ClanMedalData>& medal);

private:
    OptionalRef<Image> imgBG, imgLeagueIcon;
    OptionalRef<SceneObject> goRank1, goRank2, goRank3, goRank10;
    OptionalRef<UIButton> btn;

    BOOST_DESCRIBE_CLASS(UIClanMedal, (Component), (), (),
                         (imgBG, imgLeagueIcon, goRank1, goRank2, goRank3, goRank10, btn))
};

class UIPerk : public Component {
public:
    void Set(std::string title) { txtTitle->SetText(std::move(title)); }

private:
    Ref<Text> txtTitle;

    BOOST_DESCRIBE_CLASS(UIPerk, (Component), (), (), (txtTitle))
};

class UIClanPerks : public Component {
public:
    void Set(const ClanLeagueTierData* tier);

private:
    Ref<UIPerk> perkGem, perkTrophy;

    BOOST_DESCRIBE_CLASS(UIClanPerks, (Component), (), (), (perkGem, perkTrophy))
};

class UICountryFlag : public Component {
public:
    /// By the three-letter code. An empty or unknown one switches the widget off; a known one, on.
    void Set(std::string_view countryCode);

private:
    OptionalRef<Image> img;
    OptionalRef<Text> txtName;

    BOOST_DESCRIBE_CLASS(UICountryFlag, (Component), (), (), (img, txtName))
};

}  // namespace vx
