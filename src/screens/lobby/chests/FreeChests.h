/// The main menu's chests that cost nothing: the two that come with time, and the one that videos earn.
#pragma once

#include "engine/anim/Animator.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIToggle.h"

namespace vx {

class ChestSaveData;

class UIMainMenuDailyChestComponent : public Component {
public:
    void Set();
    void Refresh();

private:
    Task<> OnBtnOpen();

    Ref<SceneObject> goHave, goNotHave;
    Ref<Image> Chest1, Chest2;
    Ref<Animator> animChest1, animChest2;
    Ref<Text> txtTimeNext;
    Ref<UIButton> btnOpen;
    Ref<ChestSaveData> chestSaveData1, chestSaveData2;
    bool isBusy = false;

    BOOST_DESCRIBE_CLASS(UIMainMenuDailyChestComponent, (Component), (), (),
                         (goHave, goNotHave, Chest1, Chest2, animChest1, animChest2, txtTimeNext, btnOpen))
};

class UIMainMenuWeeklyChestComponent : public Component {
public:
    void Set();
    void Refresh();

private:
    Task<> OnBtnWatch();
    Task<> OnBtnOpen();

    Ref<SceneObject> goHave, goNotHave;
    Ref<UIButton> btnOpen, btnWatch;
    /// One for each video.
    std::vector<Ref<UIToggle>> toggles;
    Ref<ChestSaveData> chestSaveData;
    bool isBusy = false;

    BOOST_DESCRIBE_CLASS(UIMainMenuWeeklyChestComponent, (Component), (), (),
                         (goHave, goNotHave, btnOpen, btnWatch, toggles))
};

}  // namespace vx
