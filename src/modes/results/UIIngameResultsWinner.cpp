/*
 * Shows the winner's badge and car, then closes itself after ShowTime. InitComponents needs a
 * racer of rank 1 and creates the stage before ShowCar, which looks in it for the car's parent.
 * The stage stands outside the panel, so it has to be destroyed along with it by hand.
 */
#include "modes/results/UIIngameResultsWinner.h"

#include "base/Scheduler.h"
#include "core/content/AssetManager.h"
#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "modes/results/IngameResult.h"
#include "player/UserData.h"
#include "race/visual/VehicleModel.h"
#include "server/ServerManager.h"

namespace vx {

VX_COMPONENT(UIIngameResultsWinner);

namespace {

constexpr auto ShowTime = 4s;

}  // namespace

void UIIngameResultsWinner::InitComponents() {
    const VehicleResult* winner = paramList.Get<Ref<IngameResult>>(0)->GetWinnerVehicleResult();
    if (!winner) throw std::invalid_argument("The race has no winner");
    winnerInfo->Set(CreateUserData(*winner->SaveData, ServerManager::Now()));
    stage = Instantiate(stageTemplate);
    ShowCar(*winner->SaveData->GetVehicleSaveData());
    CloseSoon();
}

void UIIngameResultsWinner::ShowCar(const VehicleSaveData& row) {
    const auto original = AssetManager::LoadAsset<VehicleModel>(row.GetVehicleData()->Vehicle_UI);
    // Without a model the badge is still shown, and the panel closes as usual.
    if (!original) return;
    const auto car = Instantiate(original, stage->FindDescendant("car3DParent"));
    car->Owner()->SetName("Car_001_Menu");
    car->SetCarItems(row);
    car->SetGarageMode(false);
}

Task<> UIIngameResultsWinner::CloseSoon() {
    co_await Delay(ShowTime);
    // The panel may already be gone after the wait.
    if (IsAlive()) Close();
}

void UIIngameResultsWinner::OnPanelDestroyed() {
    // Null if InitComponents threw before it made the stage.
    if (stage) stage->Destroy();
    UIPanelBase::OnPanelDestroyed();
}

}  // namespace vx
