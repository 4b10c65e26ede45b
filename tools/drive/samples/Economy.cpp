/// Samples of the chests, the shop and the other screens that sell or grant.

#include "data/economy/IAPData.h"
#include "player/UserManager.h"
#include "tools/drive/game/Samples.h"
#include "ui/UIController.h"

namespace vx::drive {
namespace {

// A reward of coins, a car's blueprints and an item, one for each reveal that the samples below
// click through.
ServerChestReward WonChest() {
    const auto car = UserManager::Me()->GetSelectedVehicle();
    Reward contents;
    contents.AddCurrency(CurrencyType::Soft, 840);
    // Half of the blueprints that the player has for the selected car, but at least one: 7 give 3,
    // while 1 would give 0 and is raised to 1.
    contents.AddVehicle(car->Type, std::max(car->BlueprintAmount / 2, 1));
    contents.AddVehicleItemBlueprint(VehicleItemType::Wheel, 3, 2);
    return {ChestType::Gold, ArenaType::Arena3, contents};
}

/// Shows a panel and then clicks its way to a further state.
template <class Panel>
ParamList ShowAndClick(Driver& driver, ParamList parameters, const std::string& target, int clicks = 1,
                       float secondsEach = 1) {
    // The panel must be open before the clicks, so it is shown here and `Show` then leaves it
    // alone. The first second lets its elements come in.
    UIController::Instance()->ShowPanel<Panel>(parameters);
    driver.Run(1);
    for (int i = 0; i < clicks; ++i) {
        driver.RunLine("click " + PanelName<Panel>() + "/" + target);
        // Frames run after each click too, so that one animation can play before the next click
        // lands. Three clicks of 3.5 s take 11.5 s with the first second.
        driver.Run(secondsEach);
    }
    return parameters;
}

// The count is a template parameter so that each state is a plain function of the driver, ready to
// be registered.
template <int Count>
ParamList Reveals(Driver& driver) {
    return ShowAndClick<UIChestOpenMenu>(driver, {WonChest()}, "btnTap", Count, 3.5f);
}

// The chest is made here and lies in no slot, so the offer does not depend on which chests the
// player holds.
ParamList ChestOffer() {
    return {MakeRef<ChestSaveData>(0, ChestSlot::None, ChestType::Champion, false, ArenaType::Arena20),
            IAPData::GetData(IAPType::ChestChampion), false};
}

// Sets the price by what the player owns, so that exactly `missing` is lacking whatever the
// profile: with 200 coins and 1250 missing, the price is 1450.
ParamList ShortOf(CurrencyType currency, int missing) {
    return {Price{.Currencies = {{currency, UserManager::Me()->GetCurrency(currency)->Amount + missing}}}};
}

// The states of the chest popup read the player's slots when called, so they depend on the profile
// and on the time passed in the script.
const RegisterSample samples[] = {
    {"UIChestOpenMenu", [] { return ParamList{WonChest()}; }},
    {"UIChestOpenMenu coins", Reveals<1>},
    {"UIChestOpenMenu car", Reveals<2>},
    {"UIChestOpenMenu item", Reveals<3>},
    // The veteran's second chest unlocks, and the third waits behind it.
    {"UIChestInfoPopup", [] { return ParamList{UserManager::Me()->GetChest(ChestSlot::PlaySlot2), nullptr, false}; }},
    {"UIChestInfoPopup pass",
     [] { return ParamList{UserManager::Me()->GetChest(ChestSlot::PlaySlot3), nullptr, false}; }},
    {"UIChestInfoPopup start",
     [](Driver& driver) {
         // The time passes before the chest is read. Nothing else sets this state apart from
         // `pass`, which shows the same slot.
         driver.RunLine("skip 5m");
         return ParamList{UserManager::Me()->GetChest(ChestSlot::PlaySlot3), nullptr, false};
     }},
    {"UIChestInfoPopup offer", ChestOffer},
    {"UINotEnoughGoldPopup", [] { return ShortOf(CurrencyType::Soft, 1250); }},
    {"UINotEnoughGemPopup", [] { return ShortOf(CurrencyType::Hard, 35); }},
    {"UISpecialOffer_Arena", [] { return ParamList{ArenaType::Arena5}; }},
    {"UIShopMenu", [] { return ParamList{ShopOpenType::Bundles}; }},
    {"UIShopMenu offers", [] { return ParamList{ShopOpenType::Offers}; }},
    {"UIShopMenu coins", [] { return ParamList{ShopOpenType::Soft}; }},
    {"UIShopMenu free", [](Driver& driver) { return ShowAndClick<UIShopMenu>(driver, {}, "btnTabs[3]"); }},
    {"UIBattlePassMenu levels",
     [](Driver& driver) { return ShowAndClick<UIBattlePassMenu>(driver, {}, "btnNewSeasonAnimClose", 1, 7); }},
    {"UIMissionsMenu cars", [](Driver& driver) { return ShowAndClick<UIMissionsMenu>(driver, {}, "btnTabs[1]"); }},
};

}  // namespace
}  // namespace vx::drive
