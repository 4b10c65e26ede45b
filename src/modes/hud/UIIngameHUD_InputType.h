/// One of the HUD's four control layouts. Its buttons and the keys that they stand for run the same callbacks.
#pragma once

#include "engine/platform/Input.h"
#include "ui/widgets/UIButton.h"

namespace vx {

class UIIngameHUD_InputType : public Component {
public:
    /// These four run in every frame in which their control is held.
    Action OnSteerLeft, OnSteerRight, OnAccelerate, OnBrake;
    Action OnNitro, OnNitroDoubleTap;

    /// Once a frame. A key counts even where the layout has no button for it.
    void ReadInput();
    void SetNitro(bool on);
    void ShowNitroButtons(bool shown);

    void OnWake() override;

private:
    /// Also shows the button as pressed while its key is.
    static bool IsHeld(const Ref<UIButton>& button, Key key);
    void MirrorForLeftHand();

    OptionalRef<UIButton> btnLeft, btnRight, btnAcc, btnBrake, btnNitro2;
    Ref<UIButton> btnNitro;
    OptionalRef<GuiRect> goSteering;
    bool swapSteeringForLeftHanded = false;
    bool swapAccForLeftHanded = false;
    bool swapBrakeForLeftHanded = false;
    bool swapNitroForLeftHanded = false;

    bool isNitroOn = false;

    BOOST_DESCRIBE_CLASS(UIIngameHUD_InputType, (Component), (), (),
                         (btnLeft, btnRight, btnAcc, btnBrake, btnNitro, btnNitro2, goSteering,
                          swapSteeringForLeftHanded, swapAccForLeftHanded, swapBrakeForLeftHanded,
                          swapNitroForLeftHanded))
};

}  // namespace vx
