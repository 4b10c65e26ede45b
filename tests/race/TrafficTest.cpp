/*
 * Checks the traffic and the pickups, first as plain data and then in a race. The data tests lay
 * out TrafficLanes from a small arena with a fixed seed, move the cars by hand and look at
 * distances and lane lists, with no models involved. The TrafficOnShow tests place cars relative
 * to the player with AddTraffic and watch their models appear, change lanes, take on paint and go.
 * A car's lane data is compared by address, so the arena has to stay in place while the lanes made
 * from it are in use.
 */
#include "core/plain/SeededRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "race/powerups/PowerupManager.h"
#include "tests/race/RaceFixture.h"

namespace vx::test {
namespace {

/// The first `oncoming` lanes run towards the player.
ArenaData Arena(int lanes, int oncoming = 0) {
    ArenaData arena;
    arena.GenerateStartFix = 300;
    // Lane 0 is at x = 0 and the others follow 3.6 m apart. With four lanes and two oncoming ones,
    // lanes 0 and 1 run towards the player and lanes 2 and 3 away from him.
    for (int lane = 0; lane < lanes; ++lane)
        arena.LanesDatas.push_back({.PosX = 3.6f * static_cast<float>(lane), .isOpposite = lane < oncoming});
    return arena;
}

ArenaData BusyArena(int lanes, int oncoming = 0) {
    ArenaData arena = Arena(lanes, oncoming);
    arena.BigVehicleDensity = arena.BarrierDensity = arena.PoliceCarDensity = 15;
    return arena;
}

// The figures expected in the layout test hold for these values only, so a new case should get a
// Layout of its own.
constexpr TrafficLanes::Layout Layout{.Seed = 42, .RoadLength = 5000, .Cars = 7, .BigCars = 3, .Barriers = 2};

TEST(Traffic, LayoutFollowsTheAgreedOrderOfDraws) {
    // Recordings fit only the traffic that they were driven in. These figures must never change.
    const ArenaData arena = BusyArena(4, 2);
    const TrafficLanes traffic(arena, Layout);
    std::string summary;
    for (const auto& lane : traffic.carDatasOnLanes) {
        // Needs at least one car in the lane. A draw added, dropped or moved earlier in the layout
        // is likely to show in the last car, so its random values are part of the summary.
        const TrafficCarData& last = *lane.back();
        summary += fmt::format("{} {:.1f} {:.1f} {} {:.3f} {}; ", lane.size(), lane.front()->Distance, last.Distance,
                               last.ID.Hash(), last.LaneRandom, last.MaxSpeed);
    }
    EXPECT_EQ(summary,
              "23 1544.4 5078.9 2 -0.650 19; 23 1430.4 5047.7 6 -0.774 17; 29 560.9 5004.3 0 0.086 18; 28 550.8 5015.4 "
              "1 0.614 17; ");
}

TEST(Traffic, PickupsFollowTheAgreedOrderOfDraws) {
    const ArenaData arena = Arena(4);
    std::string summary;
    // A pickup points into the arena's own list of lanes, so subtracting the start of that list
    // gives the lane's index: "612/2" is a pickup at 612 m in lane 2.
    for (const Pickup& pickup : PowerupManager::InitDatas(arena, 42, 5000))
        summary += fmt::format("{}/{} ", pickup.Distance, pickup.LaneData - arena.LanesDatas.data());
    EXPECT_EQ(summary, "612/2 1030/1 1408/2 1438/2 1752/0 2097/1 2355/2 2704/2 ");
}

TEST(Traffic, BarriersLeaveAWayThrough) {
    ArenaData arena = Arena(4);
    arena.BarrierDensity = 90;
    const TrafficLanes traffic(arena, Layout);
    // A copy of the list, so erasing from it leaves the traffic as it is. The cars still belong to
    // traffic.
    auto barriers = traffic.carDatas;
    std::erase_if(barriers, [](const auto* car) { return car->ID.CarType != CarType::Barrier; });
    // Without enough barriers the loops below would pass with little or nothing to compare.
    ASSERT_GT(barriers.size(), 8u);
    for (const TrafficCarData* barrier : barriers) {
        EXPECT_GT(barrier->Distance, 1000);
        for (const TrafficCarData* other : barriers) {
            // Lanes go in pairs, 0 with 1 and 2 with 3. Barriers in different pairs may stand side
            // by side, so only those of one pair are compared.
            if (other == barrier || other->LaneID / 2 != barrier->LaneID / 2) continue;
            // With a barrier in lane 2 at 2000 m, lane 3 has none from 1700 to 2300 and lane 2 has
            // no other from 1400 to 2600, which leaves room to go round.
            EXPECT_GT(std::abs(other->Distance - barrier->Distance), other->LaneID == barrier->LaneID ? 600 : 300);
        }
    }
}

TEST(Traffic, AnyNumberOfLanesUpToFourKeepsItsListsInOrder) {
    // One and three lanes leave a lane without a partner, and one oncoming lane out of four makes
    // a pair whose lanes run in opposite directions.
    for (auto [lanes, oncoming] : {std::pair{1, 0}, {3, 0}, {4, 1}, {4, 2}}) {
        const ArenaData arena = BusyArena(lanes, oncoming);
        TrafficLanes traffic(arena, Layout);
        const auto countOncoming = [&] {
            return std::ranges::count_if(traffic.carDatas, [](const auto* car) { return car->LaneData->isOpposite; });
        };
        const size_t atFirst = traffic.carDatas.size();
        const auto oncomingAtFirst = countOncoming();
        // This makes 150 s. A car at 18 m/s covers 2700 m in that time, enough for some to reach
        // the end of the 5000 m road while others are still on it.
        for (int step = 0; step < 6000; ++step) traffic.Moving(0.025f);

        size_t listed = 0;
        // Goes through all the lists, also those of lanes that this arena lacks, so a car that
        // strayed into one would be noticed.
        for (size_t lane = 0; lane < TrafficLanes::MaxLanes; ++lane) {
            const auto& cars = traffic.carDatasOnLanes[lane];
            listed += cars.size();
            EXPECT_TRUE(std::ranges::is_sorted(cars, {}, &TrafficCarData::Distance)) << "cars drove through each other";
            for (const TrafficCarData* car : cars) EXPECT_EQ(car->LaneData, traffic.FindLane(lane));
        }
        // A car that changes lanes has to leave one list and enter the other. If it were lost or
        // listed twice, the sum would be off.
        EXPECT_EQ(listed, traffic.carDatas.size());
        EXPECT_LT(listed, atFirst) << "forward cars leave at the end";
        EXPECT_EQ(countOncoming(), oncomingAtFirst) << "oncoming cars come back";
    }
    const ArenaData tooWide = Arena(5);
    EXPECT_THROW(TrafficLanes(tooWide, Layout), std::invalid_argument);
}

using TrafficOnShow = RaceTest;

TEST_F(TrafficOnShow, ModelsExistOnlyNearThePlayerAndGoAtTheFinish) {
    StartOnEmptyRoad();
    // The three cars are held by reference, so these must stay valid while more cars are added.
    // Models start somewhere between 690 and 710 m ahead, and one is still kept 95 m behind.
    const TrafficCarData &far = AddTraffic(710, 3.6f, 0), &near = AddTraffic(690, 3.6f, 0),
                         &behind = AddTraffic(-95, 3.6f, 0);
    race->Step();
    EXPECT_EQ(std::tuple(!!far.CarModel, !!near.CarModel, !!behind.CarModel), std::tuple(false, true, true));
    Hold(Gas, 1);
    EXPECT_EQ(std::tuple(!!far.CarModel, !!near.CarModel, !!behind.CarModel), std::tuple(true, true, false));

    // Keeps the model alive for the check below, as the car itself lets go of it after the finish.
    const Ref<TrafficCar> model = near.CarModel;
    GameLogicManager::VehicleFinish(true, -1, true);
    race->Step();
    EXPECT_FALSE(model->Owner()->IsActive());
    EXPECT_FALSE(near.CarModel);
}

TEST_F(TrafficOnShow, CarBlinksAndDriftsIntoThePairedLaneToPassASlowOne) {
    StartOnEmptyRoad();
    // A standing car 110 m ahead of the one at 18 m/s is what makes that one change lanes.
    AddTraffic(260, 7.2f, 0);
    TrafficCarData& car = AddTraffic(150, 7.2f, 18);
    // 7.2 m to the side of the player is lane 3, centred on 5.4. Its partner is lane 2 to the
    // left, hence the left blinker and the 1.8 at the end.
    ASSERT_EQ(car.LaneID, 3u);
    HoldUntil({}, [&] { return car.IsLaneChanging; });
    EXPECT_TRUE(car.CarModel->Owner()->FindDescendant("BlinksL")->IsActive());
    // HoldUntil returns how long it waited, which here is the length of the lane change.
    EXPECT_NEAR(HoldUntil({}, [&] { return !car.IsLaneChanging; }), 3.5f, 0.05f);
    EXPECT_NEAR(car.CarModel->Owner()->Position().x, 1.8f, 1e-4f);
    EXPECT_FALSE(car.CarModel->Owner()->FindDescendant("BlinksL")->IsActive());
}

TEST_F(TrafficOnShow, ACarWaitsForOneClosingFastFromFarBehindInThePairedLane) {
    // At 40 m/s, a car 199 m behind would close the gap in under the 5 s that a change needs, and one 230 m behind not.
    for (const auto& [behind, waits] : {std::pair{199.0f, true}, {230.0f, false}}) {
        StartOnEmptyRoad();
        // Standing 5 m in front, this gives the car a reason to change at once.
        AddTraffic(305, 7.2f, 0);
        TrafficCarData& car = AddTraffic(300, 7.2f, 0);
        const TrafficCarData& fast = AddTraffic(300 - behind, 3.6f, 40);
        ASSERT_EQ(fast.LaneID, TrafficLanes::PairedLane(car.LaneID));
        // At 40 m/s the car that started 230 m behind is within 200 m after 0.75 s. The change
        // must therefore have begun before that, and as it takes 3.5 s it is still going on after
        // this second.
        Hold({}, 1);
        EXPECT_EQ(car.IsLaneChanging, !waits) << behind;
    }
}

TEST_F(TrafficOnShow, DrawsOneOfTwoBodiesAtAnyDistanceAndPaintsBoth) {
    StartOnEmptyRoad();
    const TrafficCarData& car = AddTraffic(150, 3.6f, 0);
    race->Step();
    ASSERT_TRUE(car.CarModel);
    std::vector<Ref<Renderer>> bodies;
    for (const auto& renderer : car.CarModel->Owner()->GetComponentsInChildren<Renderer>())
        if (renderer->Owner()->Name() == "Body") bodies.push_back(renderer);
    ASSERT_EQ(bodies.size(), 2u);
    // The two ranges meet without a gap or an overlap, from 0 to infinity, so exactly one body is
    // drawn at any distance.
    EXPECT_EQ(bodies[0]->MinDistance, 0);
    EXPECT_EQ(bodies[0]->MaxDistance, bodies[1]->MinDistance);
    EXPECT_EQ(bodies[1]->MaxDistance, Infinity);

    static const PropertyId paint("_Color");
    std::set<std::string> paints;
    for (int time = 0; time < 20; ++time) {
        // Each activation picks the paint anew. Both bodies must get the same one, or the car
        // would change colour as it comes nearer.
        car.CarModel->Activate();
        const Color near = bodies[0]->MaterialOf(0)->GetColor(paint);
        EXPECT_EQ(bodies[1]->MaterialOf(0)->GetColor(paint), near);
        paints.insert(near.ToHex());
    }
    // Shows that the paint really varies. Bodies that were never painted would also match each
    // other.
    EXPECT_GT(paints.size(), 1u);
}

}  // namespace
}  // namespace vx::test
