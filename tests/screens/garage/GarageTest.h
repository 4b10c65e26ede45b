/// The veteran's game, with the steps that the garage's tests repeat. Its selected car is the first; the second is
/// ready for its second rank, and the fourth for its last.
#pragma once

#include "screens/showroom/UICar3D.h"
#include "tests/screens/economy/EconomyTest.h"

namespace vx::test {

class GarageTest : public EconomyTest {
protected:
    using EconomyTest::EconomyTest;

    static Ref<VehicleSaveData> Car(VehicleType type) { return UserManager::Me()->GetVehicle(type); }
    static VehicleType Selected() { return UserManager::Me()->GetSelectedVehicle()->Type; }
    static VehicleType InShowroom() { return UICar3D::Instance()->GetVehicleSaveData()->Type; }

    void OpenGarage() { Play("menu\nclick UIMainMenu/btnCars\nwait UICarSelectMenu\nrun 0.5"); }
};

}  // namespace vx::test
