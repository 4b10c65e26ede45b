/// The card of one car: its picture, name, class, make, rank and blueprints. Every node is optional, so one class
/// serves cards of any shape.
#pragma once

#include "data/vehicles/VehicleType.h"
#include "ui/cards/UICarRank.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx {

class Texture;
struct IAPData;
struct VehicleData;

/// "c", "b" or "a": the end of the names of a class's looks and colours in the theme.
std::string ThemeSuffix(VehicleClassType vehicleClass);

class UICarBlueprint : public Component {
public:
    /// A click opens the car's upgrade popup. A card that is not clickable leaves the pointer to what it is part of.
    bool isClickable = true;

    /// An offer or a reward shows as a new car, never as one that is missing or locked.
    void Set(Ref<VehicleSaveData> car, const IAPData* offer = nullptr, bool asReward = false);
    void Refresh();
    /// After `Set`: leaves the picture and the name.
    void ShowOnlyCarName();
    const Ref<VehicleSaveData>& GetVehicleSaveData() const { return vehicleSaveData; }

    void OnWake() override;

private:
    void ShowIdentity(const VehicleData& data);
    void ShowProgress(const VehicleData& data);
    void ShowUpgradable(bool upgradable);
    void OnVehicleUpdated(VehicleType type, const Ref<Texture>& picture);

    /// These two take the class's looks.
    OptionalRef<Plate> classPlate, goClass;
    OptionalRef<Image> imgCar, imgBrand;
    OptionalRef<Text> txtCarName, txtCarBrandName, txtClassLetter, txtClass1, txtClass2, txtClass3;
    OptionalRef<Text> txtLevel, txtCarLevel, txtLockInfo;
    OptionalRef<UICarRank> uiCarRank;
    OptionalRef<UIProgressBar> pbProgress;
    OptionalRef<SceneObject> goOwned, goNotOwned, goNotOwnedNewCar, goNotOwnedNotFound, goNotOwnedLocked;
    OptionalRef<SceneObject> goUpgradable, goUpgradable2;
    OptionalRef<UIButton> button;

    Ref<VehicleSaveData> vehicleSaveData;
    bool isReward = false;
    bool isShop = false;

    BOOST_DESCRIBE_CLASS(UICarBlueprint, (Component), (isClickable), (),
                         (classPlate, goClass, imgCar, imgBrand, txtCarName, txtCarBrandName, txtClassLetter, txtClass1,
                          txtClass2, txtClass3, txtLevel, txtCarLevel, txtLockInfo, uiCarRank, pbProgress, goOwned,
                          goNotOwned, goNotOwnedNewCar, goNotOwnedNotFound, goNotOwnedLocked, goUpgradable,
                          goUpgradable2, button))
};

}  // namespace vx
