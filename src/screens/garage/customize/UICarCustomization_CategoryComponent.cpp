/*
 * Shows the items of one kind for one car, tries the picked one on in the showroom, and buys,
 * equips or sells it. `Init` sets the car and the kind, and `Set` builds the cards over several
 * frames and then picks the equipped item. Each pick passes through `OnItemSelected`, which keeps
 * `selectedIndex` and `itemData` for the buttons. Buying and equipping go through `Fit`, which
 * rebuilds the list, while a sale only draws the picked item again.
 */
#include "screens/garage/customize/UICarCustomization_CategoryComponent.h"
#include "base/Scheduler.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"
#include "screens/showroom/UICar3D.h"
#include "services/store/IAPManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UICarCustomization_CategoryComponent);

using Extensions::SetActiveFast;
using Category = UICarCustomization_CategoryComponent;

namespace {

constexpr size_t CardsPerFrame = 5;
constexpr auto InstallTime = 500ms;
constexpr float PickSeconds = 0.5f;

int BlueprintsOf(const ItemData& item) {
    return UserManager::Me()->GetCurrency(item.GetBluePrintCurreny())->Amount;
}

}  // namespace

void Category::Init(Ref<VehicleSaveData> car, VehicleItemType kind) {
    vehicleSaveData = std::move(car);
    vehicleItemType = kind;
    btnBuy->Click = {this, &Category::OnBtnBuy};
    btnSelect->Click = {this, &Category::OnBtnSelect};
    btnSell->Click = {this, &Category::OnBtnSell};
    txtKind->SetText(VehicleItemData::GetVehicleItemTypeName(kind));
    // Comes after the car and the kind are stored, since the build reads both. It is not awaited,
    // so `Init` returns while cards are still being added.
    Set(false);
}

Task<> Category::Set(bool isUpdate) {
    const auto me = UserManager::Me();
    // Each call takes a new number. If `Set` is called again during a wait, the older build finds
    // that its number is no longer the latest and stops, so the two don't mix their cards.
    const int build = ++builds;
    const auto isLatest = [&] { return IsAlive() && me.IsAlive() && build == builds; };
    UIController::DestroyList(cards);
    // Leaves `itemData` null, by which the check after the loop can tell whether the player has
    // picked a card since.
    OnItemSelected(-1, nullptr);
    scrollItems->SetDistance(0);

    const auto items = SortedItems();
    for (size_t position = 0; position < items.size(); ++position) {
        if (!items[position]->IsAvaliableForVehicle(vehicleSaveData->Type)) continue;
        const auto card = UIController::GetOrCreateListElement(cards, cards.size(), itemTemplate);
        card->SetActive(true);
        // The index is the place in `cards`, not in `items`: if the second of three items does not
        // fit the car, the third gets index 1.
        Fill(*card, static_cast<int>(cards.size()) - 1, items[position], true);
        // Spreads the work: a break follows the cards made at positions 0, 5, 10 and so on,
        // counted with the items that were left out.
        if (position % CardsPerFrame == 0) co_await NextFrame();
        if (!isLatest()) co_return;
    }
    if (isUpdate) {
        if (const auto showroom = UICar3D::Instance()) showroom->PlayItemInstallFX();
        // The equipped item is picked only after the effect has had its time.
        co_await Delay(InstallTime);
    }
    // A card that the player has picked meanwhile stays picked.
    if (!isLatest() || itemData) co_return;

    const auto equipped = std::ranges::find(cards, vehicleSaveData->GetItemId(vehicleItemType),
                                            [](const auto& card) { return card->GetItemData()->Id; });
    // With no card for the equipped item, nothing is picked and the list stays at its start.
    if (equipped == cards.end()) co_return;
    OnItemSelected(static_cast<int>(equipped - cards.begin()), (*equipped)->GetItemData());
    scrollItems->ScrollTo(*(*equipped)->GetComponent<GuiRect>());
}

// A copy: the seeded draws of bots and rewards rely on the order of the balance data's list.
std::vector<const ItemData*> Category::SortedItems() const {
    std::vector<const ItemData*> items = VehicleItemData::GetItemDatas(vehicleItemType);
    std::ranges::sort(items, {}, [&](const ItemData* item) {
        // False sorts before true, so owned items come first, then those with blueprints, then the
        // rest, each group by rarity and id. An owned item without blueprints still precedes one
        // that is not owned but has two.
        return std::tuple(!IsOwned(*item), BlueprintsOf(*item) <= 0, item->Rarity, item->Id);
    });
    return items;
}

bool Category::IsOwned(const ItemData& item) const {
    return UserManager::Me()->GetVehicleItemSaveData(vehicleSaveData->Type, item.VehicleItemType, item.Id)->IsOwned();
}

void Category::Fill(UICarCustomizationItemCard& card, int index, const ItemData* item, bool isPickable) {
    using SelectAction = UICarCustomizationItemCard::SelectAction;
    // An empty action makes a card that only displays, as used for the large `itemCard`.
    card.Set(index, item, IsOwned(*item), BlueprintsOf(*item),
             isPickable ? SelectAction(this, &Category::OnItemSelected) : SelectAction());
}

// Index -1 with a null item clears the choice. With an item, the index must be that of its card in
// `cards`, because `ShowPickedItem` fills that card again.
void Category::OnItemSelected(int index, const ItemData* item) {
    selectedIndex = index;
    itemData = item;
    for (int i = 0; i < std::ssize(cards); ++i) cards[i]->Select(i == index);
    // All four are hidden first, so that nothing remains of the last pick; `ShowPickedItem` then
    // shows one of them.
    for (const auto& group : {goOwned, goEquipped, goBlueprint, goLocked}) SetActiveFast(group, false);
    SetActiveFast(itemCard, item != nullptr);
    if (item) ShowPickedItem();
    ShowCount();
}

// Exactly one group appears: an owned item is either equipped or not, and one not owned either has
// blueprints or is locked.
void Category::ShowPickedItem() {
    const bool owned = IsOwned(*itemData);
    const bool equipped = vehicleSaveData->GetItemId(vehicleItemType) == itemData->Id;
    const bool locked = !owned && BlueprintsOf(*itemData) <= 0;
    SetActiveFast(goOwned, owned && !equipped);
    SetActiveFast(goEquipped, owned && equipped);
    SetActiveFast(goBlueprint, !owned && !locked);
    SetActiveFast(goLocked, locked);
    Preview(locked);
    btnBuy->SetPrice(itemData->GetInstallPrice(vehicleSaveData->GetVehicleData()->ClassType));
    txtLocked->SetText(VehicleItemData::GetVehicleItemFindString(vehicleItemType, itemData->Rarity));

    // Drawn again as well, because its blueprints or ownership may have changed since the list was
    // built.
    Fill(*cards.at(selectedIndex), selectedIndex, itemData, true);
    Fill(*itemCard, selectedIndex, itemData, false);
    // Starts invisible, so that the fade to 1 is seen at each pick.
    itemCard->GetComponent<GuiRect>()->SetAlpha(0);
    Tween::Fade(itemCard, 1, PickSeconds);
    Tween::PunchScale(itemCard, Vec3(0.2f), PickSeconds, 0, 0.5f);
}

void Category::Preview(bool isLocked) const {
    const auto showroom = UICar3D::Instance();
    if (!showroom) return;
    // A locked item is not tried on; the car goes back to the items it has.
    if (isLocked)
        showroom->SetCarItems(*vehicleSaveData);
    else if (const auto* paint = dynamic_cast<const VehicleColorData*>(itemData))
        showroom->SetCarColor(paint->Color);
    else if (const auto* vinyl = dynamic_cast<const VehicleVinylData*>(itemData))
        showroom->SetCarVinyl(&vinyl->VinylTexture);
    else if (const auto* wheel = dynamic_cast<const VehicleWheelData*>(itemData))
        showroom->SetCarWheel(&wheel->WheelPrefab);
}

void Category::ShowCount() {
    // The bare paint is among the vinyls, but does not count as one.
    const int uncounted = vehicleItemType == VehicleItemType::Vinyl ? 1 : 0;
    // With 4 of 20 vinyls owned, the text reads "3/19": the one that does not count is taken off
    // both numbers.
    const int owned = UserManager::Me()->GetOwnedVehicleItems(vehicleSaveData->Type, vehicleItemType);
    Extensions::SetText(txtYouHave,
                        fmt::format("{}/{}", owned - uncounted,
                                    std::ssize(VehicleItemData::GetItemDatas(vehicleItemType)) - uncounted));
}

Task<> Category::OnBtnBuy() {
    // Kept apart from `itemData`, since the player may pick another card during the payment, and
    // the item paid for is the one to be fitted.
    const ItemData* item = itemData;
    if (!item) co_return;
    // Both holds last until the coroutine returns, over payment and command. `OnBtnSell` holds the
    // same two buttons.
    const ButtonHold hold(btnBuy), holdSell(btnSell);
    const Payment payment = co_await UserManager::Me()->HasPrice(
        item->GetInstallPrice(vehicleSaveData->GetVehicleData()->ClassType), OfferMoreMoney({}));
    if (!payment.IsPaid || !IsAlive()) co_return;
    // The purchase is reported only if the server has fitted the item.
    if (co_await Fit(ServerCmd::user_buyVehicleItem, item)) IAPManager::SendBoughtAnalytics(payment.Receipt);
}

Task<> Category::OnBtnSelect() {
    if (!itemData) co_return;
    const ButtonHold hold(btnSelect);
    co_await Fit(ServerCmd::user_equipVehicleItem, itemData);
}

// True means that the server accepted the command, even if the panel has gone by then. The rebuild
// is started but not awaited, so the caller goes on before the new list is complete.
Task<bool> Category::Fit(ServerCmd command, const ItemData* item) {
    const auto response = co_await ServerManager::Instance()->RunCommand(
        command, {vehicleSaveData->Type, item->VehicleItemType, item->Id});
    if (!Succeeded(response)) co_return false;
    if (IsAlive() && UserManager::Me()) Set(true);
    co_return true;
}

Task<> Category::OnBtnSell() {
    if (!itemData) co_return;
    const ButtonHold hold(btnSell), holdBuy(btnBuy);
    // Names no car, as the sale concerns one piece of the item itself.
    const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_sellVehicleItem,
                                                                         {itemData->VehicleItemType, itemData->Id, 1});
    co_await PresentRewards(response, ServerRewardReason::SellVehicleItemReward);
    // Picks the current card again to show the new count. If the last blueprint of an item that is
    // not owned was sold, it turns from `goBlueprint` to `goLocked`, and the car loses the
    // preview. The cards keep their order until the next `Set`.
    if (IsAlive() && UserManager::Me() && Succeeded(response)) OnItemSelected(selectedIndex, itemData);
}

}  // namespace vx
