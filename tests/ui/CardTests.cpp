/*
 * Fills the cards of the interface with made-up save data, rewards and players, and compares the
 * texts that they then show. Each test makes a card from its widget template, calls its setters,
 * and reads elements by name through one helper that tells a hidden element from one without text.
 * Several tests set the same card or list more than once, so they also check that nothing of the
 * earlier content remains.
 */
#include "data/vehicles/VehicleData.h"
#include "player/UserManager.h"
#include "tests/ui/UITest.h"
#include "ui/cards/ClanBadges.h"
#include "ui/cards/UICarCard.h"
#include "ui/cards/UIPlayerInfo.h"
#include "ui/cards/UIReward.h"

namespace vx {
namespace {

struct Cards : UITest {
    // The base constructor runs first, so the balance data is loaded by the time the user manager
    // is initialised.
    Cards() { UserManager::Instance()->Init(); }

    /// Of the element of that name; none when it does not show.
    static std::optional<std::string> TextAt(const Ref<Component>& card, std::string_view name) {
        // A hidden element gives no value, and a shown one without a text gives an empty string.
        // This lets has_value() alone tell whether goUpgradable shows.
        const auto element = card->Owner()->FindDescendant(name);
        if (!element->IsActive()) return {};
        const auto text = element->GetComponentInChildren<Text>();
        return text ? text->ShownText() : "";
    }
};

TEST_F(Cards, ACarShowsItsWayToTheNextRank) {
    // Taken from the balance data, so the expected labels follow when that data changes.
    const int needed = VehicleSaveData(0, VehicleType::Car_001).GetVehicleData()->GetBluePrintsNeeded(0, 0);
    struct Case {
        int RankIndex, Blueprints;
        std::optional<std::string> Label;
        bool IsUpgradable;
    };
    const auto card = Make<UICarBlueprint>(R"(<Use widget="CarBlueprint"/>)");
    // One card goes through all cases in turn, so each Set() must also undo the last: the label
    // has to disappear again after "Maxed".
    for (const Case& each :
         {Case{0, 1, fmt::format("1/{}", needed), false}, Case{0, needed, fmt::format("{0}/{0}", needed), true},
          Case{2, 999, "Maxed", false}, Case{0, 0, std::nullopt, false}}) {
        card->Set(MakeRef<VehicleSaveData>(0, VehicleType::Car_001, each.RankIndex, each.Blueprints));
        EXPECT_EQ(TextAt(card, "pbProgress"), each.Label);
        EXPECT_EQ(TextAt(card, "goUpgradable").has_value(), each.IsUpgradable);
    }
}

TEST_F(Cards, ACountUpPausesWhereTheExtraBegins) {
    const auto card = Make<UIReward>(R"(<Use widget="RewardCard"/>)");
    const CurrencyReward trophies{CurrencyType::Trophies, 100};
    card->Set(trophies);
    card->AddExtraCurrencyAmount(trophies, 20);
    card->SetTrophyAmountColor(trophies);
    int framesAtHundred = 0;
    // Counts the frames that show exactly "+100", the point where the base amount is complete and
    // the extra 20 has not begun. About 19 frames are expected, roughly a third of a second at 60
    // a second.
    for (const Task<> counting = card->PlayCounting(); !counting.IsCompleted(); Loop::Step())
        framesAtHundred += TextAt(card, "txtOthersAmount") == "+100";
    EXPECT_NEAR(framesAtHundred, 19, 2);
    EXPECT_EQ(TextAt(card, "txtOthersAmount"), "+120");
}

TEST_F(Cards, AListHasACardForEachGrantWithChestsGrouped) {
    ServerReward reward;
    reward.AddReward(Reward{{{CurrencyType::Soft, 1200}}, {{VehicleType::Car_002, 3}}});
    // Two equal chests share one card marked x2. With one card for the currency and one for the
    // blueprints, that makes three.
    for (int i = 0; i < 2; ++i) reward.AddServerChestReward(ChestType::Bronze, ArenaType::Arena2, Reward{});
    const auto list = Make<UIRewardList>(R"(<Use widget="RewardList"/>)");
    list->Set(reward, true);
    // Set again on purpose: if cards piled up instead of being replaced, there would be more than
    // three.
    list->Set(reward, false);
    RunFor(0.5f);
    const auto cards = list->Owner()->GetComponentsInChildren<UIReward>();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(TextAt(cards[0], "txtOthersAmount"), "1,200");
    EXPECT_EQ(TextAt(cards[1], "txtBlueprintAmount"), "x3");
    EXPECT_THAT(*TextAt(cards[2], "txtChestType"), testing::EndsWith(" x2"));
}

TEST_F(Cards, WhatOtherPlayersChoseIsShownLiterallyAndInRange) {
    const std::string name = "<color=#FF0000>Red</color>";
    const auto stranger = MakeRef<UserData>();
    stranger->UserSaveData->Name = name;
    // An id far out of range, like the -1 for the clan's logo below, must still leave a usable
    // card.
    stranger->UserSaveData->AvatarId = 999;
    const auto badge = Make<UIPlayerInfo>(R"(<Use widget="PlayerInfo" trophies="true"/>)");
    // A negative count of trophies is shown as 0.
    badge->Set(stranger, -25);
    EXPECT_EQ(TextAt(badge, "txtName"), name);
    EXPECT_EQ(TextAt(badge, "txtTrophies"), "0");

    const auto clan = MakeRef<ClanSaveData>();
    clan->Name = name;
    clan->LogoId = -1;
    const auto logo = Make<UIClanLogo>(R"(<Use widget="ClanLogo" named="true"/>)");
    logo->Set(clan);
    EXPECT_EQ(TextAt(logo, "txtName"), name);
    EXPECT_TRUE(logo->Owner()->FindDescendant("imgFront")->GetComponent<Image>()->GetSprite());
}

}  // namespace
}  // namespace vx
