/*
 * Shows the race cards in a carousel and passes set-up, refreshes and the one-second tick on to
 * them through the base class. Closing it while it is shown brings the main menu back.
 */
#include "engine/scene/ComponentType.h"
#include "screens/lobby/events/UIEventCard.h"
#include "ui/UIController.h"

namespace vx {

/// The choice between the kinds of race.
class UIEventSelectMenu : public UIPanelBase {
    void InitComponents() override;
    void Refresh() override;
    void UpdateSeconds(DateTime serverTime) override;
    void Close() override;
    Action GetCustomTopbarBackAction() override { return {this, &UIEventSelectMenu::Close}; }

    Ref<UIEventCard> eventCarSeries, eventZorvik, event1vs1;
    Ref<UICarousel> scrollSnap;
    // Filled in InitComponents from the three references above, so refreshes and ticks before that
    // reach no card.
    std::vector<Ref<UIEventCard>> cards;

    BOOST_DESCRIBE_CLASS(UIEventSelectMenu, (UIPanelBase), (), (), (eventCarSeries, eventZorvik, event1vs1, scrollSnap))
};

VX_COMPONENT(UIEventSelectMenu);

void UIEventSelectMenu::InitComponents() {
    cards = {eventCarSeries, eventZorvik, event1vs1};
    for (const auto& card : cards) card->Init();
    // Opens on the car series if the player may race it, and otherwise on position 1, the Zorvik
    // card in the order of the list above.
    scrollSnap->Init(eventCarSeries->IsUnlocked() ? 0 : 1);
}

void UIEventSelectMenu::Refresh() {
    for (const auto& card : cards) card->Refresh();
}

void UIEventSelectMenu::UpdateSeconds(DateTime serverTime) {
    for (const auto& card : cards) card->UpdateSeconds(serverTime);
}

void UIEventSelectMenu::Close() {
    // Without this test, closing a panel that is not shown would still bring up the main menu.
    if (!IsShown()) return;
    UIPanelBase::Close();
    UIController::Instance()->ShowPanel<UIMainMenu>();
}

}  // namespace vx
