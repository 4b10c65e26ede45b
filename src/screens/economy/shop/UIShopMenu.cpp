/*
 * Runs the shop's tabs, its fixed cards and its carousel of special offers. InitComponents binds
 * the cards to their offers and then picks a tab; a change of tab leads to Refresh, as does an
 * answer of the server once its rewards have been presented. Refresh updates the cards with one
 * common time and user info, and rebuilds the carousel only while the offers tab is open.
 */
#include "screens/economy/shop/UIShopMenu.h"

#include "base/CosmeticRandom.h"
#include "core/plain/TimeUtils.h"
#include "data/arenas/ArenaData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIShopMenu);

namespace {

constexpr int OffersTab = 0;
constexpr int BundlesTab = 1;
constexpr int CoinsTab = 2;
constexpr int FreeCoinsTab = 3;

/// The place in the bundles' row that shows the chests and the blueprints.
constexpr float DealsScrollValue = 0.8f;

}  // namespace

void UIShopMenu::InitComponents() {
    const auto me = UserManager::Me();
    // The handlers are set before JumpToTab, so that the first selection of a tab already finds
    // them.
    tabController->OnTabChanged = {this, [this](int tab, bool) { OnTabChanged(tab); }};
    offerScroller->OnItemCentered = {this, &UIShopMenu::OnOfferSelected};
    btnPreviousOffer->Click = {this, [this] { offerScroller->SnapToPage(offerScroller->CurrentPage - 1, false); }};
    btnNextOffer->Click = {this, [this] { offerScroller->SnapToPage(offerScroller->CurrentPage + 1, false); }};

    SetCards(uiPacks, IAPType::SCPack1);
    SetCards(uiBundles, IAPType::CurrencyBundle1);
    SetCards(uiChests, IAPType::ChestGold);
    SetCards(uiBlueprints, IAPType::BluePrintC);
    freeGoldPanel->Set(ServerManager::Now());

    OpenType tab = paramList.Get<OpenType>(0);
    if (tab == OpenType::None) tab = CosmeticRandom::Value() < 0.5f ? OpenType::Bundles : OpenType::Offers;
    if (me->GetActualArenaOffers().empty()) {
        tabController->EnableTab(OffersTab, false);
        tab = OpenType::Bundles;
    }
    JumpToTab(tab);
    me->CheckShopDeals();
}

/// The cards of a group sell offers that follow one another.
void UIShopMenu::SetCards(const std::vector<Ref<UIShopCardBase>>& group, IAPType firstOffer) {
    // The number goes up even for a missing offer. If the second of three is missing, only the
    // second card is hidden and the third still gets the third offer. A hidden card stays out of
    // the list, since Refresh needs an offer.
    int number = ToInt(firstOffer);
    for (const auto& card : group) {
        const IAPData* offer = IAPData::GetData(static_cast<IAPType>(number++));
        card->SetActive(offer != nullptr);
        if (!offer) continue;
        card->Set(offer, UserManager::Me()->GetUserInfoForReward(), ServerManager::Now());
        cards.push_back(card);
    }
}

void UIShopMenu::JumpToTab(OpenType tab) {
    tabController->SelectTab(tab == OpenType::Offers ? OffersTab : tab == OpenType::Soft ? CoinsTab : BundlesTab, true);
    // None asks for the deals within the bundles. InitComponents has replaced None by then, so
    // this serves only calls from outside.
    if (tab == OpenType::None) iapScroller->SetScrollValue(DealsScrollValue);
}

void UIShopMenu::OnTabChanged(int tab) {
    // Stored before Refresh, which asks for the badge count of this tab again.
    if (tab == FreeCoinsTab) LocalUserData::LastFreeVideoBadgeShowTime.Set(ServerManager::Now());
    Refresh();
}

void UIShopMenu::Refresh() {
    const auto me = UserManager::Me();
    const DateTime serverTime = ServerManager::Now();
    const UserInfoForReward userInfo = me->GetUserInfoForReward();
    for (const auto& card : cards) card->Refresh(userInfo, serverTime);
    freeGoldPanel->Refresh(serverTime);
    tabController->SetTabBadge(FreeCoinsTab, me->GetFreeMenuBadgeCount(serverTime, true));
    // Pages skipped on another tab are not lost, because opening the offers tab refreshes too.
    if (tabController->ActualTab() == OffersTab) BuildOfferPages();
}

void UIShopMenu::BuildOfferPages() {
    const auto me = UserManager::Me();
    UIController::DestroyList(offerPacks);
    UIController::DestroyList(offerPagers);
    const auto addPage = [this](const auto& original) {
        const auto page = Instantiate(original, Ref(original->Owner()->Parent()));
        page->SetActive(true);
        offerPacks.push_back(page);
        // The index equals the size of the list, so each page gets a new pager: an unpaid pass and
        // two arenas make three of both.
        UIController::GetOrCreateListElement(offerPagers, offerPagers.size(), pagerTemplate)->SetActive(true);
        return page;
    };
    if (const auto season = me->GetBattlePassSaveData(ServerManager::Now()); !season->IsPaid)
        addPage(battlePassTemplate)->Set(*season);
    for (const ArenaData* arena : me->GetActualArenaOffers()) addPage(arenaTemplate)->Set(arena->Type);
    goNoOffers->SetActive(offerPacks.empty());
    offerScroller->SnapToPage(0, true);
}

void UIShopMenu::OnOfferSelected(int page) {
    for (int i = 0; i < std::ssize(offerPagers); ++i) offerPagers[i]->SetIndex(i == page ? 1 : 0);
    btnPreviousOffer->Enable(page > 0);
    // With three pages, page 1 has both neighbours, while page 2 has no next one, as 3 is not
    // below 3. Without pages both buttons are off.
    btnNextOffer->Enable(page + 1 < std::ssize(offerPacks));
}

void UIShopMenu::UpdateSeconds(DateTime serverTime) {
    // The end of the day is the next midnight: at 22:30 an hour and a half remains.
    const DateTime midnight = TimeUtils::GetMidnight(serverTime).AddDays(1);
    Extensions::SetText(txtBlueprintRefreshTime, TimeUtils::FormatTimeSpan(midnight - serverTime));
}

Task<> UIShopMenu::OnDatabaseChanged(Ref<ServerResponse> response) {
    co_await PresentRewards(response, ServerRewardReason::BuyIAP);
    co_await PresentRewards(response, ServerRewardReason::FreeCoinVideo);
    // The menu may have been closed while the rewards were on show.
    if (IsAlive()) Refresh();
}

}  // namespace vx
