/// Progress bars: the plain one, and the variants that turn a needle, fill a picture, light pips or overlay two bars.
#pragma once

#include "ui/Extensions.h"

namespace vx {

/// What they share: a progress from 0 to 1 and a label, which every `Set` writes.
class UIProgressDisplay : public Component {
public:
    /// For its screen's use; the display itself does not read it.
    bool Enabled = false;
    void Enable() { Enabled = true; }
    void Disable() { Enabled = false; }

    void Set(float value, std::string label = "");
    float Get() const { return progress; }

protected:
    virtual void Show(float share) = 0;

private:
    OptionalRef<Text> text;
    float progress = 0;

    BOOST_DESCRIBE_CLASS(UIProgressDisplay, (Component), (), (), (text))
};

VX_ENUM(ProgressBarType, scaleWidth = 0, scaleTransform = 1, scaleHeight = 2);

/// The fill's full size is its parent's, so the bar follows the layout.
class UIProgressBar : public UIProgressDisplay {
public:
    using Type = ProgressBarType;

    void SetType(Type value) { type = value; }
    float GetFillWidth() const { return rectFill ? rectFill->Width() : 0; }
    /// Another of the theme's looks for the fill, such as "bar-ready".
    void SetFillLook(std::string_view look);
    /// A count toward a target, as a mission shows it: never past the target, in whole numbers, and in the ready look
    /// once the target is reached.
    void ShowCount(double count, int64_t target);

private:
    void Show(float share) override;

    Type type = Type::scaleWidth;
    /// The least length of the fill at any progress above 0. With one, the fill is hidden at 0.
    float minFill = 0;
    OptionalRef<GuiRect> rectFill;

    BOOST_DESCRIBE_CLASS(UIProgressBar, (UIProgressDisplay), (), (), (type, minFill, rectFill))
};

/// Turns from `rotMin` to `rotMax` degrees the shorter way.
class UIProgressBarRotator : public UIProgressDisplay {
    void Show(float share) override;

    OptionalRef<SceneObject> trRotator;
    float rotMin = 0;
    float rotMax = 0;

    BOOST_DESCRIBE_CLASS(UIProgressBarRotator, (UIProgressDisplay), (), (), (trRotator, rotMin, rotMax))
};

class UIProgressBarTextureFIll : public UIProgressDisplay {
    void Show(float share) override;

    OptionalRef<Image> img;

    BOOST_DESCRIBE_CLASS(UIProgressBarTextureFIll, (UIProgressDisplay), (), (), (img))
};

/// Hands the progress to the shader of a mesh, as "_Progress".
class UIProgressBarTexture : public UIProgressDisplay {
    void Show(float share) override;

    OptionalRef<SceneObject> imgProgress;

    BOOST_DESCRIBE_CLASS(UIProgressBarTexture, (UIProgressDisplay), (), (), (imgProgress))
};

/// A row of pips, of which the first are lit. They are copies of `bar`, a plate that is selected when lit.
class UIProgressBarWithBars : public Component {
public:
    void Set(int count, int current, std::string label = "");

private:
    Ref<SceneObject> bar;
    OptionalRef<Text> text;
    std::vector<Ref<SceneObject>> bars;

    BOOST_DESCRIBE_CLASS(UIProgressBarWithBars, (Component), (), (), (bar, text, bars))
};

/// Two bars, one over the other, each of which is set at once or eases to its value after a moment.
class UIProgressBarWithValueChange : public Component {
public:
    void Set(float progressFront, float progressBack, bool animateBack, bool animateFront, std::string label = "");
    float GetWidth() const { return GetComponent<GuiRect>()->Width(); }
    float GetHeight() const { return GetComponent<GuiRect>()->Height(); }
    void SetSize(float width, float height) { GetComponent<GuiRect>()->SetSize({width, height}); }

    void OnWake() override;

private:
    /// Stops as soon as `run` no longer has the value that it had at the start.
    Task<> Ease(Ref<UIProgressBar> bar, float target, int delayMilliseconds, const int* run);

    ProgressBarType type = ProgressBarType::scaleTransform;
    Ref<UIProgressBar> pbFront;
    Ref<UIProgressBar> pbBack;
    int frontRun = 0;
    int backRun = 0;

    BOOST_DESCRIBE_CLASS(UIProgressBarWithValueChange, (Component), (), (), (type, pbFront, pbBack))
};

}  // namespace vx
