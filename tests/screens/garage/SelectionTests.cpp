/*
 * Drives the car pickers, the comparison popup, the showroom browser and the key chests by script.
 * The checks keep two things apart that can differ: the car that the account has selected and the
 * car that stands in the showroom. In the car lists the cards count from 0 and the cars from 1, so
 * uiCarCard[29] brings up Car_030.
 */
#include "tests/screens/garage/GarageTest.h"

namespace vx {
namespace {

using enum VehicleType;
using Selection = test::GarageTest;

TEST_F(Selection, OnlyThePickOfAnOwnedCarOfAnAllowedClassIsNoCancel) {
    for (const std::string wayOut : {"key Escape", "click UICarSelectPopup/closeButton"}) {
        // The tenth card is one that the filter does not allow: its click must leave the popup
        // open, so that a way out is still needed.
        Play("show UICarSelectPopup filtered\nclick UICarSelectPopup/uiCarCard[9]\nrun 0.5\nwait UICarSelectPopup 0\n" +
             wayOut + "\nwait-gone UICarSelectPopup\nrun 0.3");
        EXPECT_TRUE(CarSelectRole::DidNotSelectCar) << wayOut;
    }
    Play("show UICarSelectPopup filtered\nclick UICarSelectPopup/uiCarCard[0]\nwait-gone UICarSelectPopup");
    // The loop left the flag true, so the false must have been written since.
    EXPECT_FALSE(CarSelectRole::DidNotSelectCar);
    Play("restart\nmenu");
    EXPECT_EQ(Selected(), Car_011);
}

TEST_F(Selection, TheComparisonRedrawsAfterItsUpgradesAndSelects) {
    OpenGarage();
    // Marks a car that the script does not touch, to show that looking through the list leaves its
    // mark alone.
    UserManager::Me()->AddNewCarFlag(Car_005);
    Play(R"(click UICarSelectMenu/btnCarList
            click UICarListPopup/uiCarCard[1]
            click UICarComparePopup/car2/btnUpgradeStat
            expect UICarComparePopup/car2/btnUpgradeStat 90
            click UICarComparePopup/car2/btnUpgrade
            click UICarLevelUpAnimPopup/btnSkip
            wait UICarComparePopup/car2/goNotUpgradeAble
            click UICarComparePopup/car2/btnSelect
            wait-gone UICarComparePopup
            wait UITopBar/goBack 1)");
    EXPECT_EQ(Selected(), Car_002);
    EXPECT_TRUE(UserManager::Me()->IsNewCar(Car_005));
    // The stat cost 60, after which its button showed the next price, 90. The level cost the other
    // 100.
    ExpectLedger(25'000 - 60 - 100, 600);
}

TEST_F(Selection, TheShowroomBrowsesWithoutSelecting) {
    OpenGarage();
    Play(R"(click UICarSelectMenu/btnCarMenu
            click UICarMenu/btnLeft
            click UICarMenu/btnRight
            click UICarMenu/btnTabs[2]
            expect UIGeneralInfoPopup/txtContent Your car must reach level 5 first.
            click UIGeneralInfoPopup/btnClose)");
    // The browser opens on Car_001. A left that wrapped round would be undone by the right, so
    // ending on Car_002 shows that left stops at the first car.
    EXPECT_EQ(InShowroom(), Car_002);
    Play("click UICarMenu/btnCarListOut\nrun 1\nclick UICarMenu/uiCarCard[29]\nrun 3");
    EXPECT_EQ(InShowroom(), Car_030);
    Play("click UITopBar/goBack\nwait UICarSelectMenu/btnRankUp");
    EXPECT_EQ(InShowroom(), Car_001);
}

TEST_F(Selection, AKeyChestUnlocksACarAndTooFewKeysLeadToTheShop) {
    // One chest uses up all the keys, so the second click on btnBuy has too few and leads to the
    // shop.
    Play("server grant CarKeyGold 7");
    OpenGarage();
    Play(R"(click UICarSelectMenu/btnImportCar
            click UIImportCarsMenu/uiChestGold/btnBuy
            click UIRewardReceivedPopup/btnClose
            wait UICarUnlockedAnimPopup/goContinue)");
    // Which car the chest gives is not known beforehand, so it is read from the showroom while the
    // unlock popup presents it.
    const VehicleType won = InShowroom();
    EXPECT_GE(won, Car_021);
    Play(R"(click UICarUnlockedAnimPopup/btnClose
            expect UIImportCarsMenu/txtGoldKeys Your keys: 0
            run 0.5
            wait-gone UICarSelectMenu/btnRankUp 0
            click UIImportCarsMenu/uiChestGold/btnBuy
            wait UIShopMenu)");
    EXPECT_EQ(InShowroom(), Car_001);
    Play("restart\nmenu");
    EXPECT_TRUE(Car(won)->IsOwned());
}

}  // namespace
}  // namespace vx
