/*
 * Fills a car's card in two steps. Set remembers the car and how it is offered, and shows what
 * does not change with progress: picture, name, class and brand. Refresh then reads ownership,
 * rank and blueprints from the same save data, and can be called alone when those change. The
 * picture may also arrive later, through the ShotTaken event of VehicleShots.
 */
#include "ui/cards/UICarBlueprint.h"

#include "base/Log.h"
#include "base/Text.h"
#include "data/arenas/ArenaData.h"
#include "data/texts/LocalizationData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "race/visual/VehicleShots.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UICarBlueprint);

using Extensions::SetActiveFast;
using Extensions::SetText;

// Anything other than class A or B counts as "c".
std::string ThemeSuffix(VehicleClassType vehicleClass) {
    return vehicleClass == VehicleClassType::Class_A ? "a" : vehicleClass == VehicleClassType::Class_B ? "b" : "c";
}

void UICarBlueprint::OnWake() {
    // Applies the flag before any car is set. Set applies it again, so a change to isClickable
    // shows at the next Set.
    if (button) button->SetEnabled(isClickable);
}

void UICarBlueprint::Set(Ref<VehicleSaveData> car, const IAPData* offer, bool asReward) {
    // Both early exits come before any change, so the card keeps the car that it had.
    if (car->Type == VehicleType::None) return;
    const VehicleData* data = car->GetVehicleData();
    if (!data) return Log::Error("olyan kocsi jott szerverrol ami meg nincs benne ebben a buildben");

    // Must be stored before OnVehicleUpdated runs, which compares the picture's type with this
    // car.
    vehicleSaveData = car;
    isReward = asReward;
    isShop = offer || asReward;
    VehicleShots::Instance()->ShotTaken.Add({this, &UICarBlueprint::OnVehicleUpdated});
    // A picture that is ready is used at once; otherwise the card art from the data fills in until
    // one is taken.
    if (const auto picture = VehicleShots::Instance()->GetVehicleIcon(car->Type))
        OnVehicleUpdated(car->Type, picture);
    else
        Extensions::SetSprite(imgCar, data->UICard);
    ShowIdentity(*data);
    // Refresh updates these marks only for an owned car, so a card used again would otherwise keep
    // those of the car before.
    ShowUpgradable(false);
    if (button) {
        button->Click = [car, offer] { UIController::Instance()->ShowPanel<UICarUpgradePopup>({car, offer}); };
        button->SetEnabled(isClickable);
    }
    Refresh();
}

void UICarBlueprint::ShowIdentity(const VehicleData& data) {
    SetActiveFast(goClass, true);
    if (goClass) goClass->SetLook("tag-" + ThemeSuffix(data.ClassType));
    SetText(txtClassLetter, text::ToUpper(ThemeSuffix(data.ClassType)));
    for (const auto& text : {txtClass1, txtClass2, txtClass3}) SetText(text, data.GetVehicleClassData()->GetName());
    Extensions::SetSprite(imgBrand, data.GetVehicleBrandData()->Icon);
    SetText(txtCarBrandName, data.GetVehicleBrandData()->GetName());
    SetText(txtCarName, data.GetName());
}

void UICarBlueprint::Refresh() {
    const auto me = UserManager::Me();
    if (!vehicleSaveData || !me) return;
    const VehicleData& data = *vehicleSaveData->GetVehicleData();
    const bool isOwned = vehicleSaveData->IsOwned();
    // Locked is judged by the highest arena that the player has reached, not by the save data of
    // the car.
    const bool isLocked = data.IsLocked(me->GetHighestArenaData()->Type);
    // A locked car that is not owned, outside the shop, shows goNotOwned, goNotOwnedNotFound and
    // goNotOwnedLocked together. In the shop only goNotOwnedNewCar remains of the four, and a
    // reward hides goOwned even if the player has the car.
    SetActiveFast(goOwned, isOwned && !isReward);
    SetActiveFast(goNotOwned, !isOwned && !isShop);
    SetActiveFast(goNotOwnedNewCar, isShop);
    SetActiveFast(goNotOwnedNotFound, !isShop);
    SetActiveFast(goNotOwnedLocked, isLocked && !isShop);
    if (classPlate) classPlate->SetLook(isOwned || isShop ? "card-" + ThemeSuffix(data.ClassType) : "card-locked");

    if (uiCarRank) uiCarRank->Set(*vehicleSaveData);
    SetText(txtLevel, vehicleSaveData->GetRank());
    SetText(txtCarLevel, vehicleSaveData->GetRank());
    SetText(txtLockInfo, ToInt(data.UnlockArenaIndex));
    if (isOwned) ShowProgress(data);
}

void UICarBlueprint::ShowProgress(const VehicleData& data) {
    const int blueprints = vehicleSaveData->BlueprintAmount;
    // Null at the top rank: the bar is then full and reads as maxed, yet the car does not count as
    // upgradable. With 12 blueprints and a next rank at 20, the label is "12/20".
    const VehicleLevelData* next =
        vehicleSaveData->IsMaxed() ? nullptr : data.GetLevelData(vehicleSaveData->RankIdx + 1);
    const float progress = next ? data.GetUpgradeProgress(vehicleSaveData->RankIdx, blueprints) : 1;
    const bool isUpgradable = next && progress >= 1;
    ShowUpgradable(isUpgradable);
    // Checked only after the upgrade marks are set, since a card without a bar can still have
    // those.
    if (!pbProgress) return;
    pbProgress->SetFillLook(isUpgradable ? "bar-ready" : "bar-fill");
    pbProgress->Set(
        progress, next ? fmt::format("{}/{}", blueprints, next->BluePrintAmount) : LocalizationData::GetText("MAXED"));
}

void UICarBlueprint::ShowUpgradable(bool upgradable) {
    SetActiveFast(goUpgradable, upgradable);
    SetActiveFast(goUpgradable2, upgradable);
}

// A later Refresh can switch these nodes on again, so this has to be called after it too.
void UICarBlueprint::ShowOnlyCarName() {
    SetActiveFast(goUpgradable, false);
    SetActiveFast(goOwned, false);
    SetActiveFast(goClass, false);
}

void UICarBlueprint::OnVehicleUpdated(VehicleType type, const Ref<Texture>& picture) {
    // The event carries pictures of other cars as well, so the type decides whether this one
    // belongs here.
    if (imgCar && type == vehicleSaveData->Type) imgCar->SetSprite(MakeRef<Sprite>(picture));
}

}  // namespace vx
