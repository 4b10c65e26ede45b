#include "data/social/LeagueTierData.h"
#include "player/UserManager.h"
#include "screens/social/leagues/TierStrip.h"
#include "tests/support/game/TestGame.h"
#include "tests/ui/UITest.h"
#include "tools/drive/script/Targets.h"
#include "ui/UIController.h"

namespace vx {
namespace {

using LeagueTiers = UITest;

std::vector<test::DataEdit> Unavailable(int firstTier, int lastTier) {
    std::vector<test::DataEdit> edits;
    for (int tier = firstTier; tier <= lastTier; ++tier)
        edits.push_back({"balance/leaguetiers.json", fmt::format("\"Tier{}\",", tier),
                         fmt::format("\"Tier{}\", \"IsAvailable\": false,", tier)});
    return edits;
}

// The first card stands at the start of the strip and the last at its end, whatever the width of the view.
TEST_F(LeagueTiers, TheStripStandsAsFarAlongAsThePlayersTier) {
    using enum LeagueTier;
    for (const auto& [available, own, place] : {std::tuple{12, Tier1, 0.f},
                                                {12, Tier4, 3.f / 11},
                                                {12, Tier12, 1.f},
                                                {20, Tier4, 3.f / 19},
                                                {1, Tier1, 0.f}}) {
        test::LoadDataBase(Unavailable(available + 1, 20));
        const auto strip = Make<TierStrip>(R"(<Use widget="LeagueTiers" size="1600 700" x="0" y="0"/>)");
        strip->Build(own);
        strip->ScrollInProportionTo(own);
        EXPECT_FLOAT_EQ(strip->scroller->ScrollValue(), place) << own << " of " << available;
        strip->Owner()->DestroyNow();
    }
}

// Unlike the overview, the division change divides by the number of cards, so the last tier's card leaves the strip
// one card's share short of its end.
TEST(LeagueDivisionChange, TheStripStartsAtTheShareOfTheCardsBeforeThisWeeksTier) {
    test::TestGame game;
    game.Play("menu");
    const auto mine = UserManager::Me()->GetLeagueSaveData();
    const auto& available = LeagueTierData::GetSortedDatas();
    const auto cards = static_cast<float>(available.size());
    for (const auto& [index, place] :
         {std::pair{size_t{0}, 0.f}, {3, 3 / cards}, {available.size() - 1, 1 - 1 / cards}}) {
        const LeagueTier tier = available.at(index)->Type;
        mine->ActualTier = tier;
        // Stayed, so that the show ends by itself.
        UIController::Instance()->ShowPanelByName("UILeagueLastWeekDivisionChangeMenu", ParamList{tier});
        game.Play("wait UILeagueLastWeekDivisionChangeMenu/tiers");
        const auto strip = drive::FindTarget("UILeagueLastWeekDivisionChangeMenu/tiers")->GetComponent<TierStrip>();
        EXPECT_FLOAT_EQ(strip->scroller->ScrollValue(), place) << tier;
        game.Play(R"(run 2
            click UILeagueLastWeekDivisionChangeMenu/btnContinue
            wait-gone UILeagueLastWeekDivisionChangeMenu)");
    }
}

}  // namespace
}  // namespace vx
