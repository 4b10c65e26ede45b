/// A strip of tab buttons, each with its content, of which one is selected.
#pragma once

#include "ui/widgets/UIButton.h"

namespace vx {

class UITabController : public Component {
public:
    std::vector<Ref<UIButton>> btnTabs;
    /// May be shorter or longer than the buttons.
    std::vector<Ref<SceneObject>> goTabContent;

    /// Raised once the new tab shows.
    Delegate<void(int tab, bool isButtonClick)> OnTabChanged;
    Delegate<void(int tab)> OnDisabledTabClicked;

    /// Does nothing for the tab that is selected already.
    Task<> SelectTab(int index, bool isButtonClick = false);
    /// The first that is enabled.
    void SelectFirstTab();
    void SelectDisabledTab(int index) { OnDisabledTabClicked(index); }
    void EnableTab(int index, bool enable) { btnTabs.at(index)->Enable(enable); }
    /// -1 before the first selection.
    int ActualTab() const { return tab; }
    void SetTabBadge(int index, int number);

    void OnWake() override;
    void OnStart() override;

private:
    std::string tabContentAnimIn;
    std::string tabContentAnimOut;
    /// Otherwise the press selects.
    bool isClickEvent = true;
    bool selectDefaultTab = true;
    int tab = -1;

    BOOST_DESCRIBE_CLASS(UITabController, (Component), (btnTabs, goTabContent), (),
                         (tabContentAnimIn, tabContentAnimOut, isClickEvent, selectDefaultTab))
};

}  // namespace vx
