/// The main menu's summary of the player's league: tier, time left and rank. It leads to the league menu.
#pragma once

#include "base/DateTime.h"
#include "engine/gui/widgets/Plate.h"
#include "ui/widgets/UIButton.h"

namespace vx {

class UIMyLeagueInfoComponent : public Component {
public:
    void Refresh();
    void UpdateSeconds(DateTime serverTime);

    void OnWake() override { btnLeague->Click = {this, &UIMyLeagueInfoComponent::OnBtnLeague}; }

private:
    Task<> OnBtnLeague();

    Ref<UIButton> btnLeague;
    /// Its border takes the tier's colour.
    Ref<Plate> background;
    Ref<Image> iconLeague;
    Ref<Text> txtLeague, txtLeagueTimer, txtLeagueRank;
    Ref<SceneObject> goRankChangeUp, goRankChangeDown;

    BOOST_DESCRIBE_CLASS(UIMyLeagueInfoComponent, (Component), (), (),
                         (btnLeague, background, iconLeague, txtLeague, txtLeagueTimer, txtLeagueRank, goRankChangeUp,
                          goRankChangeDown))
};

}  // namespace vx
