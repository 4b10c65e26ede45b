/// The clan finder: a batch of clans that the server has chosen, and a button for another.
#pragma once

#include "ui/cards/ClanBadges.h"

namespace vx {

// One row of the finder. Set fills every widget and replaces the click action.
class UIClanSearchInfo : public Component {
public:
    void Set(const Ref<ClanSaveData>& clan, Action onClick);

private:
    Ref<UIClanLogo> uiClanLogo;
    Ref<UICountryFlag> uiCountryFlag;
    Ref<Image> imgLeague;
    Ref<Text> txtLeague, txtScore, txtMembers;
    Ref<UIButton> btn;

    BOOST_DESCRIBE_CLASS(UIClanSearchInfo, (Component), (), (),
                         (uiClanLogo, uiCountryFlag, imgLeague, txtLeague, txtScore, txtMembers, btn))
};

class UIClanJoinPanel : public Component {
public:
    // Loads the first batch at once. The delegate is kept and called with the clan's id at each
    // click on a row.
    void Set(Delegate<void(int64_t clanId)> onChosen);

private:
    Task<> Reload();

    Ref<UIClanSearchInfo> rowTemplate;
    Ref<UIButton> btnRefresh;
    Ref<SceneObject> goEmpty;
    // The rows of the present batch, destroyed at the start of every reload.
    std::vector<Ref<UIClanSearchInfo>> infos;
    Delegate<void(int64_t clanId)> onJoin;
    // The number of the latest reload; an answer that belongs to a lower one is ignored.
    int reloads = 0;

    BOOST_DESCRIBE_CLASS(UIClanJoinPanel, (Component), (), (), (rowTemplate, btnRefresh, goEmpty))
};

}  // namespace vx
