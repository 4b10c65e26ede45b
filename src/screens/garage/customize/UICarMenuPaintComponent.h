/// Two sliders that try any colour on the car in the showroom. The car's own paint stays as it is.
#pragma once

#include "engine/gui/widgets/Slider.h"
#include "screens/garage/customize/ColorPicker.h"
#include "ui/widgets/UIButton.h"

namespace vx {

class VehicleSaveData;

class UICarMenuPaintComponent : public Component {
public:
    void Set(const Ref<VehicleSaveData>& car);

    void OnWake() override;
    void OnEnable() override { btnChange->Disable(); }

private:
    void TintHandles();
    void OnSliderColorPickerChanged();

    Ref<ColorPicker> picker;
    Ref<Slider> sliderColorPickerHSV, sliderColorPickerBrightness;
    Ref<Image> imgHSVHandle, imgBrightnesHandle;
    Ref<UIButton> btnChange, btnClose;

    BOOST_DESCRIBE_CLASS(UICarMenuPaintComponent, (Component), (), (),
                         (picker, sliderColorPickerHSV, sliderColorPickerBrightness, imgHSVHandle, imgBrightnesHandle,
                          btnChange, btnClose))
};

}  // namespace vx
