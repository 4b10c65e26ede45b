/// One entry of a car list, and the button that leads to such a list.
#pragma once

#include "ui/cards/UICarBlueprint.h"

namespace vx {

/// A blueprint card with the marks for selected, new and locked, and the fuel.
class UICarCard : public Component {
public:
    void Set(Ref<vx::VehicleSaveData> car, const IAPData* offer, Action onClick);
    void Refresh();
    const Ref<vx::VehicleSaveData>& VehicleSaveData() const { return uiBlueprint->GetVehicleSaveData(); }
    VehicleClassType Class() const;

private:
    Ref<UICarBlueprint> uiBlueprint;
    Ref<UIButton> btn;
    OptionalRef<Image> imgCard;
    OptionalRef<SceneObject> goSelected, goLocked, goNewBadge, goFuel;
    OptionalRef<Text> txtFuel;

    BOOST_DESCRIBE_CLASS(UICarCard, (Component), (), (),
                         (uiBlueprint, btn, imgCard, goSelected, goLocked, goNewBadge, goFuel, txtFuel))
};

class UIButton_CarSelect : public UIButton {
public:
    void OnWake() override;

    BOOST_DESCRIBE_CLASS(UIButton_CarSelect, (UIButton), (), (), ())
};

}  // namespace vx
