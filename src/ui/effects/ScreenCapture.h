/// Pictures of the screen, sharp or blurred, for use as backgrounds. A picture is freed with the last image that shows
/// it.
#pragma once

#include "base/Task.h"
#include "engine/gui/widgets/Image.h"

namespace vx {

class Texture;

namespace Extensions {

/// Puts this frame, as it ends and without the image itself, into the image.
Task<> GrabScreenshot(Ref<Image> image);
Task<> GrabScreenshotAndBlur(Ref<Image> image);

/// A blurred copy at half the size.
Ref<Texture> Blur(const Ref<Texture>& picture);

}  // namespace Extensions

/// Puts the blurred screen behind its panel, except at the lowest graphics quality.
class BlurGUIBackground : public Component {
public:
    void OnWake() override;

private:
    Ref<Image> imgBlur;

    BOOST_DESCRIBE_CLASS(BlurGUIBackground, (Component), (), (), (imgBlur))
};

}  // namespace vx
