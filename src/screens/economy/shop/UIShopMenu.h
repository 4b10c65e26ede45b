/// The shop: special offers, bundles with the chests and the day's blueprints, coin packs and free coins.
/// Parameter: the `OpenType`; with none it opens on the offers or the bundles, by chance.
#pragma once

#include "screens/economy/coins/FreeCoins.h"
#include "screens/economy/shop/ShopCards.h"
#include "screens/economy/shop/SpecialOffers.h"
#include "ui/MenuRoles.h"
#include "ui/widgets/ScrollSnap.h"
#include "ui/widgets/UITabController.h"
#include "ui/widgets/UIToggle.h"

namespace vx {

// Other screens reach the open shop through ShopRole and can send it to a tab. The cards live as
// long as the menu, but the carousel's pages are replaced whenever Refresh rebuilds them, so no
// reference to a page should be kept across a refresh.
class UIShopMenu : public UIPanelBase, public ShopRole {
public:
    void JumpToTab(OpenType tab) override;
    void Refresh() override;
    void UpdateSeconds(DateTime serverTime) override;

private:
    void InitComponents() override;
    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override;

    void SetCards(const std::vector<Ref<UIShopCardBase>>& group, IAPType firstOffer);
    void BuildOfferPages();
    void OnTabChanged(int tab);
    void OnOfferSelected(int page);

    Ref<UITabController> tabController;
    // The order within a group matters: the card at index 2 sells the offer two after the group's
    // first.
    std::vector<Ref<UIShopCardBase>> uiPacks, uiBundles, uiChests, uiBlueprints;
    Ref<ScrollView> iapScroller;
    Ref<Text> txtBlueprintRefreshTime;
    Ref<HorizontalScrollSnap> offerScroller;
    Ref<UIButton> btnPreviousOffer, btnNextOffer;
    // The templates are copied for each page, and the copies are placed under the template's own
    // parent.
    Ref<UISpecialOffer_BattlePassContent> battlePassTemplate;
    Ref<UISpecialOffer_ArenaContent> arenaTemplate;
    Ref<UIToggle> pagerTemplate;
    Ref<SceneObject> goNoOffers;
    Ref<UIFreeGoldPanel> freeGoldPanel;

    // Only the cards that have an offer, from all four groups.
    std::vector<Ref<UIShopCardBase>> cards;
    // Pages and pagers run in parallel: the same index means the same offer.
    std::vector<Ref<UISpecialOffer_ContentBase>> offerPacks;
    std::vector<Ref<UIToggle>> offerPagers;

    BOOST_DESCRIBE_CLASS(UIShopMenu, (UIPanelBase), (), (),
                         (tabController, uiPacks, uiBundles, uiChests, uiBlueprints, iapScroller,
                          txtBlueprintRefreshTime, offerScroller, btnPreviousOffer, btnNextOffer, battlePassTemplate,
                          arenaTemplate, pagerTemplate, goNoOffers, freeGoldPanel))
};

}  // namespace vx
