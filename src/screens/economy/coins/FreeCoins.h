/// The two places that give coins for videos: a popup of the top bar, and a tab of the shop.
#pragma once

#include "engine/gui/GuiRect.h"
#include "engine/gui/widgets/ScrollView.h"
#include "screens/economy/coins/UIMonthlyCard.h"
#include "ui/UIPanelBase.h"

namespace vx {

/// The video button with the day's count, and the offer wall. The panel around it presents the coins.
class UIFreeGoldSources : public Component {
public:
    void Set();
    void Refresh(DateTime serverTime);

private:
    Task<> OnBtnVideo();

    Ref<UIButton> btnVideo, btnOfferWall;
    Ref<Text> txtVideosLeft;

    BOOST_DESCRIBE_CLASS(UIFreeGoldSources, (Component), (), (), (btnVideo, btnOfferWall, txtVideosLeft))
};

/// What a video pays in one arena.
class UIFreeGoldVideoTrackInfoComponent : public Component {
public:
    void Set(int arenaNumber, const Reward& reward, bool isUnlocked, bool isSelected, Vec2 offset);

private:
    Ref<GuiRect> trOffset;
    Ref<Text> txtArena;
    Ref<SceneObject> goSelected, goLocked;
    Ref<UIReward> uiReward;

    BOOST_DESCRIBE_CLASS(UIFreeGoldVideoTrackInfoComponent, (Component), (), (),
                         (trOffset, txtArena, goSelected, goLocked, uiReward))
};

class UIFreeGoldPopup : public UIPanelBase {
public:
    void Refresh() override;

private:
    void InitComponents() override;
    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override;
    void BuildArenaRows();

    Ref<UIFreeGoldSources> sources;
    Ref<UIMonthlyCard> monthlyCard;
    Ref<ScrollView> scroller;
    Ref<UIFreeGoldVideoTrackInfoComponent> trackTemplate;

    BOOST_DESCRIBE_CLASS(UIFreeGoldPopup, (UIPanelBase), (), (), (sources, monthlyCard, scroller, trackTemplate))
};

/// The shop's tab, which also connects the player to the social network.
class UIFreeGoldPanel : public Component {
public:
    void Set(DateTime serverTime);
    void Refresh(DateTime serverTime);

private:
    Task<> OnBtnConnect();
    Task<> OnBtnDisconnect();

    Ref<UIFreeGoldSources> sources;
    Ref<UIButton> btnConnect, btnDisconnect;
    Ref<Text> txtHighestArena;
    Ref<UIReward> uiReward;

    BOOST_DESCRIBE_CLASS(UIFreeGoldPanel, (Component), (), (),
                         (sources, btnConnect, btnDisconnect, txtHighestArena, uiReward))
};

}  // namespace vx
