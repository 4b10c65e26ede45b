#include "data/social/LeagueTierData.h"
#include "screens/social/leagues/TierStrip.h"
#include "tests/ui/UITest.h"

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

}  // namespace
}  // namespace vx
