/// The popups in which the clan editor has a name typed, a country picked and a logo designed.
#pragma once

#include "data/social/ClanData.h"
#include "engine/gui/widgets/ScrollView.h"
#include "engine/gui/widgets/TextEntry.h"
#include "player/rows/ClanSaveData.h"
#include "ui/UIPanelBase.h"
#include "ui/cards/ClanBadges.h"

namespace vx {

struct CountryInfo;

/// Tells the player what is wrong with the clan's name, if anything is.
bool ReportClanNameErrors(const ClanSaveData& clan);

/// Parameters: the `Ref<ClanSaveData>` being edited, which takes the name as soon as the typing ends.
class UIClanChangeNamePopup : public UIPanelBase {
    void InitComponents() override;
    void OnStart() override { entName->Focus(); }
    void OnBtnSave();

    Ref<TextEntry> entName;
    Ref<UIButton> btnSave;
    Ref<ClanSaveData> clanSaveData;
    std::string originalName;

    BOOST_DESCRIBE_CLASS(UIClanChangeNamePopup, (UIPanelBase), (), (), (entName, btnSave))
};

class UICountrySelectComponent : public Component {
public:
    std::string CountryCode;

    void Set(const CountryInfo& country, Action onClick);
    void Select(bool on) { goSelected->SetActive(on); }

private:
    Ref<SceneObject> goSelected, goInternational;
    Ref<UICountryFlag> uiCountryFlag;
    Ref<Text> txtCountry;
    Ref<UIButton> btn;

    BOOST_DESCRIBE_CLASS(UICountrySelectComponent, (Component), (), (),
                         (goSelected, goInternational, uiCountryFlag, txtCountry, btn))
};

/// Parameters: the present three-letter code.
class UICountrySelectPopup : public UIPanelBase {
public:
    /// The code that it was opened with, until the player saves another.
    static inline std::string LAST_SELECTED_COUNTRYCODE;

private:
    void InitComponents() override;
    void OnStart() override;
    void Select(const std::string& code);
    void OnBtnSave();

    Ref<UIButton> btnSave;
    Ref<UICountrySelectComponent> rowTemplate;
    Ref<ScrollView> scroller;
    std::vector<Ref<UICountrySelectComponent>> rows;
    std::string selectedCountryCode;

    BOOST_DESCRIBE_CLASS(UICountrySelectPopup, (UIPanelBase), (), (), (btnSave, rowTemplate, scroller))
};

class UIClanLogoDesignItemComponent : public Component {
public:
    void Set(const AssetData& sprite, Action onClick);
    void Set(Color color, Action onClick);
    void Select(bool on) { goSelected->SetActive(on); }

private:
    Ref<SceneObject> goSelected;
    Ref<Image> img;
    Ref<UIButton> btn;

    BOOST_DESCRIBE_CLASS(UIClanLogoDesignItemComponent, (Component), (), (), (goSelected, img, btn))
};

/// Parameters: the present logo id.
class UIClanLogoDesignPopup : public UIPanelBase {
public:
    /// The id that it was opened with, until the player saves another.
    static inline int32_t LAST_DESIGNED_LOGO_ID = 0;

private:
    /// The choices for one of the logo's four parts.
    struct Strip {
        Ref<ScrollView> Scroller;
        int32_t ClanLogoData::* Part;
        std::vector<Ref<UIClanLogoDesignItemComponent>> Items;
    };

    void InitComponents() override;
    void OnStart() override;
    template <class Choice>
    void AddStrip(const Ref<ScrollView>& scroller, int32_t ClanLogoData::* part, const std::vector<Choice>& choices);
    void OnChanged();
    void OnBtnSave();

    Ref<UIButton> btnSave;
    Ref<UIClanLogo> uiClanLogo;
    Ref<ScrollView> scrollerBack, scrollerBackColor, scrollerFront, scrollerFrontColor;
    ClanLogoData logo;
    std::vector<Strip> strips;

    BOOST_DESCRIBE_CLASS(UIClanLogoDesignPopup, (UIPanelBase), (), (),
                         (btnSave, uiClanLogo, scrollerBack, scrollerBackColor, scrollerFront, scrollerFrontColor))
};

}  // namespace vx
