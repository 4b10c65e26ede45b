/*
 * Checks how a pool hands out, takes back and destroys instances, using a component that appends
 * one mark to History per callback, so a whole life can be compared as a string. The fixture makes
 * pools from a template with three cones, and the tests move time on by stepping the loop in
 * sixtieths of a second.
 */
#include "core/Pool.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Loop.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

struct Cone : PoolItem {
    void Activate() override { History += '+'; }
    void Deactivate() override { History += '-'; }
    void Destroy() override { History += 'x'; }

    std::string Kind;
    std::string History;

    BOOST_DESCRIBE_CLASS(Cone, (PoolItem), (Kind), (), ())
};
VX_COMPONENT(Cone);

class Pools : public testing::Test {
protected:
    void TearDown() override { Loop::Shutdown(); }

    Ref<Pool<Cone>> MakePool(int least, int most) {
        return Pool<Cone>::GetPool(kinds->Root()->GetComponentsInChildren<Cone>(), {least, most});
    }
    static void RunSeconds(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) Loop::Step();
    }

    Ref<Template> kinds = Template::Parse(
        R"(<Object><Object class="Cone" Kind="A"/><Object class="Cone" Kind="B"/><Object class="Cone" Kind="C"/></Object>)");
};

TEST_F(Pools, MakeTheirInstancesFromTheSecondTemplateOn) {
    const auto pool = MakePool(4, 9);
    std::string made;
    for (const auto& cone : pool->GetDeactivedObjects()) {
        made += cone->Kind;
        EXPECT_FALSE(cone->Owner()->IsActive());
        EXPECT_THAT(cone->Owner()->Parent()->Name(), testing::MatchesRegex("pool_.*Cone"));
    }
    // Filling starts at index 1 and wraps round: A, B, C and four spares give B, C, A, B.
    EXPECT_EQ(made, "BCAB");
}

TEST_F(Pools, HandOutSparesThenGrowThenKeepMovingTheOldest) {
    const auto pool = MakePool(1, 2);
    const auto spare = pool->Spawn({1, 0, 0}, {});
    const auto grown = pool->Spawn({2, 0, 0}, {});
    EXPECT_TRUE(spare->Owner()->IsActive() && grown->Owner()->IsActive());
    EXPECT_FALSE(pool->CanSpawn());
    // With both instances out, the pool moves the first one again, and that one stays first in
    // line: the fourth spawn returns spare too, not grown.
    EXPECT_EQ(pool->Spawn({3, 0, 0}, {}), spare);
    EXPECT_EQ(pool->Spawn({4, 0, 0}, {}), spare);
    EXPECT_EQ(spare->Owner()->Position().x, 4);

    grown->Owner()->SetParent(spare->Owner());
    pool->Reset();
    grown->DeSpawn(0);
    EXPECT_EQ(pool->GetActiveObjects(), std::vector{spare});
    EXPECT_EQ(grown->Owner()->Parent(), pool->Parent().Get());

    pool->Destroy();
    // The first minus comes from stocking the pool, and each move of a live instance adds -+.
    // Reset adds no mark, and grown, made on demand, starts with +.
    EXPECT_EQ(spare->History, "-+-+-+x");
    EXPECT_EQ(grown->History, "+-x");
}

TEST_F(Pools, ADelayedTakeBackLapsesWhenTheInstanceIsHandedOutAgain) {
    const auto pool = MakePool(1, 1);
    const auto cone = pool->Spawn({}, {});
    for (const bool isTakenBackFirst : {true, false}) {
        // The pending take-back must lapse whether the instance went back first or is moved while
        // still out.
        cone->DeSpawn(1);
        if (isTakenBackFirst) pool->DeSpawnAll();
        pool->Spawn({}, {});
        RunSeconds(1.1f);
        EXPECT_TRUE(cone->Owner()->IsActive());
    }

    cone->DeSpawn(1);
    RunSeconds(0.9f);
    EXPECT_TRUE(cone->Owner()->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(cone->Owner()->IsActive());
}

TEST_F(Pools, ADelayedTakeBackMayOutliveTheRace) {
    auto pool = MakePool(1, 1);
    const auto cone = pool->Spawn({}, {});
    cone->DeSpawn(0.1f);
    pool->Parent()->Destroy();
    pool = nullptr;
    RunSeconds(0.2f);
    // The take-back falls due after the pool is gone and must then do nothing: neither - nor x is
    // added.
    EXPECT_EQ(cone->History, "-+");
}

}  // namespace
}  // namespace vx
