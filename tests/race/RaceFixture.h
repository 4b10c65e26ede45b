/// Races for tests: the baked cars on the plain test world, with the traffic placed by hand where that matters.
#pragma once

#include <deque>

#include "engine/scene/Loop.h"
#include "player/rows/RaceInfoSaveData.h"
#include "race/autopilot/StandaloneRace.h"
#include "race/traffic/TrafficCar.h"
#include "race/traffic/TrafficManager.h"
#include "race/vehicles/Colliders.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"
#include "tests/support/TestSupport.h"

namespace vx::test {

template <class T>
T& Module() {
    return *GameLogicManager::GetModule<T>();
}

class RaceTest : public testing::Test {
protected:
    using Controls = Autopilot::Controls;
    static constexpr Controls Gas{.Gas = true};

    RaceTest() { LoadRaceContent(); }
    ~RaceTest() override { race = nullptr; }

    /// Starts `setup`, and runs the countdown out.
    void Start() {
        race = StandaloneRace::Create(setup);
        while (Logic().State() == GameState::Intro) race->Step();
    }
    /// The same with the whole traffic sent off the end of the road.
    void StartOnEmptyRoad() {
        Start();
        for (TrafficCarData* car : Module<TrafficManager>().Lanes().carDatas) car->Distance = 1e5;
        race->Step();
    }
    /// Puts a car on the empty road: so far ahead of the player, so far to the side, at a speed in metres a second.
    TrafficCarData& AddTraffic(float ahead, float aside, float speed) {
        const float x = Player().GetPosition().x + aside;
        TrafficLanes& lanes = Module<TrafficManager>().Lanes();
        TrafficCarData& car = addedCars.emplace_back();
        car.LaneID = static_cast<size_t>(Clamp(RoundToInt(x / 3.6f + 1.5f), 0, 3));
        car.LaneData = lanes.FindLane(car.LaneID);
        car.Distance = Player().GetPosition().z + ahead;
        car.LaneRandom = x - car.LaneData->PosX;
        car.CurrentSpeed = car.MaxSpeed = speed;
        lanes.AddToLane(car);
        lanes.carDatas.push_back(&car);
        return car;
    }

    void Hold(Controls controls, float seconds) {
        for (int step = RoundToInt(seconds / StandaloneRace::StepTime); step > 0; --step) Press(controls);
    }
    void Press(Controls controls) {
        controls.ApplyTo(Player().GetController());
        race->Step();
    }
    /// Gives the seconds that it took.
    float HoldUntil(Controls controls, const std::function<bool()>& isDone) {
        const float start = Logic().ElapsedIngameTime;
        for (int step = 0; !isDone(); ++step) {
            if (step > 12000) throw std::runtime_error("What the test waits for does not happen");
            Press(controls);
        }
        return Logic().ElapsedIngameTime - start;
    }
    void ReachSpeed(float kph) {
        HoldUntil(Gas, [&] { return Player().Speed >= kph; });
    }

    GameLogicManager& Logic() const { return race->Logic(); }
    PlayerVehicleController& Player() const { return race->Player(); }
    VehicleLogic& Car() const { return race->PlayerCar(); }
    VehicleLogic& Opponent(size_t slot) const { return *Module<VehicleManager>().GetOpponentVehicles().at(slot); }

    /// The first arena's lanes all run one way.
    RaceSetup setup{.World = WorldType::TestWorld, .Seed = 5, .Lane = 1, .Skill = std::nullopt};
    Ref<StandaloneRace> race;

private:
    std::deque<TrafficCarData> addedCars;
};

}  // namespace vx::test
