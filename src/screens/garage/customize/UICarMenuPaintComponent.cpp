/*
 * Lets the player try a colour with two sliders, which tint their own handles and the showroom's
 * car but write nothing to the car's data. Set loads the defaults of a car with the change button
 * disabled, and a slider move enables it. A press on that button only explains that the colour is
 * a preview.
 */
#include "screens/garage/customize/UICarMenuPaintComponent.h"
#include "data/texts/LocalizationData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/showroom/UICar3D.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UICarMenuPaintComponent);

namespace {

// The server keeps only paints that are items, so a mixed colour cannot be bought.
void OnBtnChange() {
    UIController::Instance()->ShowInfoPopupAndWait(LocalizationData::GetText("Garage_paint_preview_only"));
}

Task<> OnBtnClose() {
    const auto controller = UIController::Instance();
    // The main menu is spared because it is needed right after, to hide the paint view.
    co_await controller->CloseAllPanelExcept<UIMainMenu, UITopBar>();
    if (const auto mainMenu = controller->GetPanel<MainMenuRole>()) mainMenu->HideCarMenuPaint();
}

}  // namespace

void UICarMenuPaintComponent::OnWake() {
    btnChange->Click = OnBtnChange;
    btnClose->Click = OnBtnClose;
    for (const auto& slider : {sliderColorPickerHSV, sliderColorPickerBrightness})
        slider->OnValueChanged.Add({this, &UICarMenuPaintComponent::OnSliderColorPickerChanged});
}

void UICarMenuPaintComponent::Set(const Ref<VehicleSaveData>& car) {
    const VehicleData& data = *car->GetVehicleData();
    btnChange->SetPrice(data.GetVehicleClassData()->PaintColorChangePrice);
    btnChange->Disable();
    // Setting the values silently keeps OnSliderColorPickerChanged from recolouring the car and
    // enabling the button; the handles therefore need their own TintHandles call.
    sliderColorPickerHSV->SetValueSilently(data.DefaultHue);
    sliderColorPickerBrightness->SetValueSilently(data.DefaultBrightness);
    TintHandles();
}

void UICarMenuPaintComponent::TintHandles() {
    const float grey = picker->GetColorBrightness(sliderColorPickerBrightness->Value());
    imgHSVHandle->SetColor(picker->GetColorHSV(sliderColorPickerHSV->Value()));
    imgBrightnesHandle->SetColor({grey, grey, grey, 1});
}

void UICarMenuPaintComponent::OnSliderColorPickerChanged() {
    TintHandles();
    // Without a showroom the handles and the button still follow the sliders.
    if (const auto showroom = UICar3D::Instance())
        showroom->SetCarColor(picker->GetColor(sliderColorPickerHSV->Value(), sliderColorPickerBrightness->Value()));
    btnChange->Enable();
}

}  // namespace vx
