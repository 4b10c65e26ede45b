/*
 * Tests the garage's customize screen by script, and the color picker's sampling on its own. The
 * fixture opens the screen for each test, and Listed reads back the items behind the visible
 * cards, so a script's card index can be matched with its item. Purchases are checked against the
 * car's fitted item and a running balance.
 */
#include "data/vehicles/VehicleItemData.h"
#include "race/visual/VehicleShots.h"
#include "screens/garage/customize/ColorPicker.h"
#include "tests/screens/garage/GarageTest.h"
#include "ui/cards/UICarCustomizationItemCard.h"
#include "ui/widgets/UITabController.h"

namespace vx {
namespace {

class Customize : public test::GarageTest {
protected:
    // Waits for the equipped mark, so that each test starts with the cards in place.
    void SetUp() override {
        OpenGarage();
        Play("click UICarSelectMenu/btnCustomize\nwait UICarCustomizeMenu/goEquipped");
    }

    // Gives the items in the order of their cards. Cards that are switched off stay below the list
    // and are left out, or the indexes would not match those used in the scripts.
    static std::vector<const ItemData*> Listed() {
        std::vector<const ItemData*> items;
        const auto list =
            Extensions::Find(UIController::Instance()->FindPanel<UICarCustomizeMenu>()->Owner(), "scrollItems", -1);
        for (const auto& card : list->GetComponentsInChildren<UICarCustomizationItemCard>())
            if (card->Owner()->IsActiveSelf()) items.push_back(card->GetItemData());
        return items;
    }
};

TEST_F(Customize, EachKindOfItemIsBoughtFittedAndSold) {
    using enum VehicleItemType;
    // A copy of the item order, compared at the end to make sure that the screen sorts its own
    // list and not the shared data.
    const auto balanceOrder = VehicleItemData::GetAllItems();
    std::map<VehicleItemType, int> fitted;
    int coins = Held(CurrencyType::Soft), gems = Held(CurrencyType::Hard), tab = 0;
    for (const VehicleItemType kind : {Color, Vinyl, Wheel, NitroFX}) {
        SCOPED_TRACE(ToString(kind));
        Play(fmt::format("click UICarCustomizeMenu/btnTabs[{}]\nrun 0.5", tab++));
        // The item is kept by pointer, because buying it may move its card to another place.
        const ItemData* item = Listed().at(1);
        const auto car = Car(VehicleType::Car_001);
        const int original = car->GetItemId(kind);

        Play("click UICarCustomizeMenu/itemTemplate[1]\nclick UICarCustomizeMenu/btnSell");
        EXPECT_EQ(LeaveRewards(), 1);
        EXPECT_EQ(Held(item->GetBluePrintCurreny()), 1);
        EXPECT_GT(Held(CurrencyType::Soft), coins);
        const Price price = item->GetInstallPrice(VehicleClassType::Class_C);
        // What selling a blueprint brings is not worked out here, so the coins are read again
        // after the sale and only the install price is taken off. The gems carry on from the
        // previous kind.
        coins = Held(CurrencyType::Soft) - price.GetCurrencyAmount(CurrencyType::Soft);
        gems -= price.GetCurrencyAmount(CurrencyType::Hard);

        Play("click UICarCustomizeMenu/btnBuy\nwait UICarCustomizeMenu/goEquipped");
        EXPECT_EQ(car->GetItemId(kind), item->Id);
        // Fits the original again and then the new item, in this order, so that the bought one is
        // on the car when the final checks run.
        for (const int id : {original, item->Id}) {
            Play(
                fmt::format("click UICarCustomizeMenu/itemTemplate[{}]\nclick UICarCustomizeMenu/btnSelect\n"
                            "wait UICarCustomizeMenu/goEquipped",
                            Listed().at(0)->Id == id ? 0 : 1));
            // The two owned items fill the first two places in either order, which is why the
            // index is looked up each time.
            EXPECT_EQ(car->GetItemId(kind), id);
        }
        fitted[kind] = item->Id;
    }
    Play("click UITopBar/goBack\nwait UICarSelectMenu/btnRankUp");
    ExpectLedger(coins, gems);
    for (const auto& [kind, id] : fitted) EXPECT_EQ(Car(VehicleType::Car_001)->GetItemId(kind), id);
    EXPECT_EQ(VehicleItemData::GetAllItems(), balanceOrder);
}

TEST_F(Customize, ANewPaintIsPhotographedForTheCards) {
    // The counter is shared with the handler, so it lives as long as the handler does, even beyond
    // this test.
    const auto shots = std::make_shared<int>(0);
    VehicleShots::Instance()->ShotTaken.Add([shots] { ++*shots; });
    Play(
        "run 0.5\nclick UICarCustomizeMenu/itemTemplate[2]\nclick UICarCustomizeMenu/btnBuy\n"
        "wait UICarCustomizeMenu/goEquipped");
    EXPECT_EQ(*shots, 1);
}

TEST_F(Customize, ATabThatIsLeftWhileItsListIsBuiltAddsNoMoreCards) {
    const auto tabs =
        UIController::Instance()->FindPanel<UICarCustomizeMenu>()->Owner()->GetComponentInChildren<UITabController>();
    // No frame runs between the two selections, so the second comes while the first tab's list is
    // still unfinished. Only vinyls may remain.
    tabs->SelectTab(2);
    tabs->SelectTab(1);
    Play("run 0.5\nexpect UICarCustomizeMenu/txtYouHave Owned: 0/16");
    EXPECT_EQ(Listed().size(), 17u);
    for (const ItemData* item : Listed()) EXPECT_EQ(item->VehicleItemType, VehicleItemType::Vinyl);
}

TEST(ColorPicker, SamplesTheNearestEvenColumnAndNeverPastTheLast) {
    // Only row 10 carries the column numbers, so the red value read back tells which column was
    // sampled.
    Bitmap gradient(4, 11);
    for (int x = 0; x < gradient.Width; ++x) gradient.At(x, 10)[0] = static_cast<uint8_t>(x);
    const auto picker = MakeRef<ColorPicker>();
    picker->hue = MakeRef<Sprite>(gradient);
    // Positions are scaled by the width of 4, and halves go to the even column: 0.375 gives 1.5
    // and 0.625 gives 2.5, both column 2. 1.0 gives 4, which is held at the last column, 3.
    for (const auto& [position, column] : {std::pair{0.0f, 0}, {0.125f, 0}, {0.375f, 2}, {0.625f, 2}, {1.0f, 3}})
        EXPECT_EQ(Color32::From(picker->GetColorHSV(position)).r, column) << position;
}

}  // namespace
}  // namespace vx
