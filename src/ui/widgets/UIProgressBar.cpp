/*
 * Turns values into something drawn. `UIProgressDisplay::Set` writes the label, clamps and stores
 * the value and calls the variant's `Show`, which therefore gets a share from 0 to 1. The pip row
 * and the double bar stand outside that path: the one copies a template object, the other drives
 * two plain bars, with tasks that a newer `Set` ends.
 */
#include "ui/widgets/UIProgressBar.h"

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "engine/gui/widgets/Plate.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

namespace vx {

VX_COMPONENT(UIProgressBar);
VX_COMPONENT(UIProgressBarRotator);
VX_COMPONENT(UIProgressBarTextureFIll);
VX_COMPONENT(UIProgressBarTexture);
VX_COMPONENT(UIProgressBarWithBars);
VX_COMPONENT(UIProgressBarWithValueChange);

void UIProgressDisplay::Set(float value, std::string label) {
    // A label that is left out is written too, as an empty text.
    if (text) text->SetText(std::move(label));
    // NaN, such as 0 / 0 gives, counts as empty. Comparisons with it are false, so a clamp cannot
    // be relied on to catch it.
    progress = std::isnan(value) ? 0 : Clamp01(value);
    Show(progress);
}

void UIProgressBar::Show(float share) {
    if (!rectFill) return;
    if (type == Type::scaleTransform) {
        const Vec3 scale = rectFill->Owner()->LocalScale();
        return rectFill->Owner()->SetLocalScale({share, scale.y, scale.z});
    }
    // With a `minFill` of 20 even a share of 0.01 is drawn 20 long, so at 0 the fill has to be
    // hidden or the bar would look begun.
    Extensions::SetActiveFast(rectFill, share > 0 || minFill <= 0);
    if (type == Type::scaleWidth) {
        rectFill->minWidth = minFill;
        rectFill->SetWidth(Length::Share(share));
    } else {
        rectFill->minHeight = minFill;
        rectFill->SetHeight(Length::Share(share));
    }
}

void UIProgressBar::SetFillLook(std::string_view look) {
    if (const auto plate = rectFill ? rectFill->GetComponent<Plate>() : nullptr) plate->SetLook(look);
}

void UIProgressBar::ShowCount(double count, int64_t target) {
    // 2.7 of 5 reads "2/5" with the bar at 0.54; 9 of 5 reads "5/5", full and in the ready look. A
    // target of 0 is never divided by and gives a full bar.
    const double capped = std::min(count, static_cast<double>(target));
    const auto whole = static_cast<int64_t>(capped);
    Set(target > 0 ? static_cast<float>(capped / static_cast<double>(target)) : 1, fmt::format("{}/{}", whole, target));
    SetFillLook(whole >= target ? "bar-ready" : "bar-fill");
}

void UIProgressBarRotator::Show(float share) {
    if (trRotator) trRotator->SetLocalEulerAngles({0, 0, LerpAngle(rotMin, rotMax, share)});
}

void UIProgressBarTextureFIll::Show(float share) {
    if (img) img->SetFillAmount(share);
}

void UIProgressBarTexture::Show(float share) {
    const auto renderer = imgProgress ? imgProgress->GetComponent<Renderer>() : nullptr;
    if (const auto material = renderer ? renderer->OwnMaterial() : nullptr) material->SetFloat("_Progress", share);
}

void UIProgressBarWithBars::Set(int count, int current, std::string label) {
    if (text) text->SetText(std::move(label));
    // Only the copies are shown, never the template.
    bar->SetActive(false);
    while (std::ssize(bars) < count) bars.push_back(Instantiate(bar, Ref(bar->Parent())));
    // Spare pips are kept for a later, larger count: with five made, a count of 3 and a current of
    // 2 light two, leave one dark and hide two.
    for (int i = 0; i < std::ssize(bars); ++i) {
        Extensions::SetActiveFast(bars[i], i < count);
        if (const auto plate = bars[i]->GetComponent<Plate>()) plate->SetSelected(i < current);
    }
}

void UIProgressBarWithValueChange::OnWake() {
    pbFront->SetType(type);
    pbBack->SetType(type);
}

void UIProgressBarWithValueChange::Set(float progressFront, float progressBack, bool animateBack, bool animateFront,
                                       std::string label) {
    constexpr int FrontDelay = 250, BackDelay = 500;
    // The counters go up before `Ease` reads them, and also when a bar is set at once. Otherwise
    // an older ease would go on pulling the bar toward its old target.
    ++frontRun;
    ++backRun;
    if (animateFront)
        Ease(pbFront, Clamp01(progressFront), FrontDelay, &frontRun);
    else
        pbFront->Set(progressFront, std::move(label));
    if (animateBack)
        Ease(pbBack, Clamp01(progressBack), BackDelay, &backRun);
    else
        pbBack->Set(progressBack);
}

Task<> UIProgressBarWithValueChange::Ease(Ref<UIProgressBar> bar, float target, int delayMilliseconds, const int* run) {
    constexpr float Speed = 10, Arrived = 0.002f;
    const int thisRun = *run;
    co_await Delay(delayMilliseconds);
    while (bar.IsAlive() && *run == thisRun) {
        if (std::abs(bar->Get() - target) < Arrived) co_return bar->Set(target);
        // Each frame covers a part of the remaining gap: at 0.02 s a frame it is a fifth, so 0
        // goes to 0.2 and 0.36 on the way to 1. Such steps only creep up on the target, hence the
        // jump once the gap is below `Arrived`.
        bar->Set(Lerp(bar->Get(), target, Speed * Clock::DeltaTime()));
        co_await NextFrame();
    }
}

}  // namespace vx
