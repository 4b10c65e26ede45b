/// The cards of the event selection. Each is locked below a number of trophies.
#pragma once

#include "base/DateTime.h"
#include "screens/lobby/UICarousel.h"
#include "ui/widgets/UITabController.h"

namespace vx {

class UIEventCard : public UICarouselCard {
public:
    virtual bool IsUnlocked() const;
    virtual void Init() { Refresh(); }
    virtual void Refresh();
    virtual void UpdateSeconds(DateTime /*serverTime*/) {}

protected:
    int eventTrophyReq = 0;
    Ref<UIButton> btnStart;

private:
    Ref<SceneObject> goLocked, goUnlocked;
    Ref<Text> txtLockedInfo;

    BOOST_DESCRIBE_CLASS(UIEventCard, (UICarouselCard), (), (eventTrophyReq, btnStart),
                         (goLocked, goUnlocked, txtLockedInfo))
};

/// The races against three rivals; it leads to the arenas, locked or not.
class UIEventCardZorvik : public UIEventCard {
public:
    void Init() override;

    BOOST_DESCRIBE_CLASS(UIEventCardZorvik, (UIEventCard), (), (), ())
};

/// No player can reach this one.
class UIEventCard1vs1 : public UIEventCard {
public:
    void Init() override;
    void Refresh() override;

    BOOST_DESCRIBE_CLASS(UIEventCard1vs1, (UIEventCard), (), (), ())
};

/// The week's three cars, a tab for each class.
class UIEventCardCarSeries : public UIEventCard {
public:
    bool IsUnlocked() const override;
    void Init() override;
    void Refresh() override;
    void UpdateSeconds(DateTime serverTime) override;

private:
    void InitTab();
    void OnBtnStart();

    Ref<Text> txtTimeLeft;
    Ref<UITabController> tabController;
    Ref<Image> imgCarC, imgCarB, imgCarA;
    Ref<Text> txtCarNameC, txtCarNameB, txtCarNameA;

    BOOST_DESCRIBE_CLASS(UIEventCardCarSeries, (UIEventCard), (), (),
                         (txtTimeLeft, tabController, imgCarC, imgCarB, imgCarA, txtCarNameC, txtCarNameB, txtCarNameA))
};

}  // namespace vx
