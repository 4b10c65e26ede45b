/*
 * Fits elements to the canvas by scaling them, changing layout gaps or switching them off. The
 * spacing and scaling components work once, in OnStart, so a later change of the canvas does not
 * reach them, while the culling test is repeated on each update. The gauge band is placed only
 * when its owner calls Set.
 */
#include "ui/widgets/ScreenAdapters.h"

#include "core/SceneUtils.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Sprite.h"
#include "engine/gui/layout/Layout.h"
#include "engine/gui/widgets/ScrollView.h"
#include "engine/scene/ComponentType.h"
#include "ui/Extensions.h"

namespace vx {

VX_COMPONENT(UIDynamicSpacing);
VX_COMPONENT(UIScaleToFit);
VX_COMPONENT(UIScaleToFit_Background);
VX_COMPONENT(UICullObject);
VX_COMPONENT(UIRPMSwitchIndicator);

namespace {

/// 1 for a screen of the design's shape, and more for a narrower one.
float Narrowness() {
    return SceneUtils::GetAspectRatioRatio(Canvas::Instance()->Size());
}

}  // namespace

void UIDynamicSpacing::OnStart() {
    const auto layout = GetComponent<Layout>();
    if (!layout) return;
    // A narrowness of 1.5 gives 0.5, the middle of the two spacings.
    const float t = Narrowness() - 1;
    layout->SetGap(layout->GetFlow() == Flow::Grid ? Lerp(gridSpacingAtAspect1, gridSpacingAtAspect2, t)
                                                   : Vec2(Lerp(spacingAtAspect1, spacingAtAspect2, t)));
}

float UIScaleToFit::Factor() const {
    const bool fitsWidth = scaleType == ScaleType::scaleToFit;
    const float ratio = fitsWidth ? Canvas::Instance()->Size().x / GetComponent<GuiRect>()->Width() : Narrowness();
    // On a screen of the design's shape or narrower this mode returns the x scale that the element
    // already has.
    if (scaleType == ScaleType::scaleWithAspectOnlyInWiderAspect && ratio >= 1) return Owner()->LocalScale().x;
    // With a scaleFactor of 1, a ratio of 1.2 gives 1.2 - 0.2 * 0.05 = 1.19.
    return ratio - std::abs(ratio - 1) * (1.05f - scaleFactor);
}

void UIScaleToFit::OnStart() {
    const float factor = Factor();
    // Each flag holds the other axis at 1. The column gap and the resizing of the rect use the
    // plain factor and ignore both flags.
    const Vec2 scale(scaleOnlyHeight ? 1 : factor, scaleOnlyWidth ? 1 : factor);
    const auto layout = GetComponent<Layout>();
    if (layout && layout->GetFlow() == Flow::Grid) {
        // Sizes are multiplied in place, so a second run would scale them again.
        if (scaleGridSize) layout->SetCellSize(layout->CellSize() * scale);
        layout->SetGap(layout->Gap() * scale);
    } else if (layout && layout->GetFlow() == Flow::Column) {
        layout->SetGap(layout->Gap() * factor);
    } else {
        Owner()->SetLocalScale({scale, 1});
        const auto rect = GetComponent<GuiRect>();
        if (adjustRectTransformSize) rect->SetSize(rect->Size() * factor);
    }
}

void UIScaleToFit_Background::OnStart() {
    const Vec2 picture = GetComponent<Image>()->GetSprite()->Size() / Image::PixelsPerUnit;
    const Vec2 ratios = Canvas::Instance()->Size() / picture;
    // The larger ratio leaves no edge bare: a 100 by 50 picture on a 200 by 200 canvas has ratios
    // 2 and 4, and becomes 400 by 200.
    const float scale = std::max(ratios.x, ratios.y);
    if (scaleTransform)
        Owner()->SetLocalScale({scale, scale, 1});
    else
        GetComponent<GuiRect>()->SetSize(picture * scale);
}

void UICullObject::OnUpdate(float) {
    const auto view = Owner()->GetComponentInParent<ScrollView>();
    const auto viewPort = view ? view->GetComponent<GuiRect>() : Canvas::Instance()->GetRect();
    // The rect tested is this component's own, so the result does not depend on whether
    // objectToCull is on.
    Extensions::SetActiveFast(objectToCull, Extensions::Overlaps(*GetComponent<GuiRect>(), *viewPort));
}

void UIRPMSwitchIndicator::Set(float min, float max) {
    constexpr float GaugeHeight = 800;
    // Both values are shares of the gauge: 0.5 and 0.75 put the bottom at 400 and make the band
    // 200 high.
    rt->bottom = Length::Units(min * GaugeHeight);
    rt->SetHeight((max - min) * GaugeHeight);
}

void UIRPMSwitchIndicator::Set(int lowRPM, int highRPM, int maxRPM) {
    const auto top = static_cast<float>(maxRPM);
    // Of 8000, 6000 becomes 0.75; maxRPM must not be 0.
    Set(static_cast<float>(lowRPM) / top, static_cast<float>(highRPM) / top);
}

}  // namespace vx
