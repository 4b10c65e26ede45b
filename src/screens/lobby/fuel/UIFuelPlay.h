/// A race button with the fuel gauge of the car that would race. Its owner says what the race button does.
#pragma once

#include "base/DateTime.h"
#include "ui/widgets/UIButton.h"

namespace vx {

class VehicleSaveData;

class UIFuelPlay : public Component {
public:
    void Set(Action onBtnRace);
    void Refresh(Ref<VehicleSaveData> car);
    void UpdateSeconds(DateTime serverTime);

    const Ref<UIButton>& RaceButton() const { return btnRace; }

private:
    template <class Popup>
    Task<> ShowRefillPopup();
    void Draw(DateTime serverTime);

    Ref<UIButton> btnRace, btnFuelRefill, btnFuelRefillSkip;
    Ref<SceneObject> goFuelOk, goFuelOkCanRefill, goFuelRefilling;
    Ref<Text> txtFuel, txtFuelRefillTime, txtFuelRefillTimeRemaining;
    Ref<VehicleSaveData> vehicleSaveData;

    BOOST_DESCRIBE_CLASS(UIFuelPlay, (Component), (), (),
                         (btnRace, btnFuelRefill, btnFuelRefillSkip, goFuelOk, goFuelOkCanRefill, goFuelRefilling,
                          txtFuel, txtFuelRefillTime, txtFuelRefillTimeRemaining))
};

/// The gate before a race: true at once for a car that can go, and else false after the refill popup that it needs.
Task<bool> CheckFuel(Ref<VehicleSaveData> car);

}  // namespace vx
