/*
 * Captures the screen into an image, blurred on request. Both grabs share one coroutine, which
 * hides the image, waits for the end of the frame and shows it again with the picture as its
 * sprite. The blur works on a half-size copy that goes back and forth between two render targets.
 */
#include "ui/effects/ScreenCapture.h"

#include "base/Scheduler.h"
#include "engine/gui/Sprite.h"
#include "engine/render/Gpu.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"

namespace vx {

VX_COMPONENT(BlurGUIBackground);

namespace {

Task<> Grab(Ref<Image> image, bool blur) {
    image->SetEnabled(false);
    co_await EndOfFrame();
    // The image may have been destroyed during the wait, so this comes before any further use of
    // it.
    if (!image.IsAlive()) co_return;
    const Ref<Texture> screen = Rendering::CaptureScreen();
    image->SetSprite(MakeRef<Sprite>(blur ? Extensions::Blur(screen) : screen));
    image->SetEnabled(true);
}

}  // namespace

Task<> Extensions::GrabScreenshot(Ref<Image> image) {
    return Grab(std::move(image), false);
}

Task<> Extensions::GrabScreenshotAndBlur(Ref<Image> image) {
    return Grab(std::move(image), true);
}

Ref<Texture> Extensions::Blur(const Ref<Texture>& picture) {
    constexpr int Passes = 8;
    // At least 1, since a side of one pixel would halve to 0.
    const int width = std::max(picture->Width() / 2, 1), height = std::max(picture->Height() / 2, 1);
    const auto blurred = RenderTexture::Create(width, height);
    const auto halfway = RenderTexture::Borrow(width, height);
    const auto material = Material::Create(Shader::Find("blur"));
    material->SetVector("_Resolution", {Screen::Size(), 0, 0});
    Gpu::Blit(picture, blurred);
    // Each round blurs along x with an even offset and then along y with the next odd one: 0 and
    // 1, 2 and 3, up to 6 and 7. A round ends in `blurred`, where the next one starts.
    for (int offset = 0; offset < Passes; offset += 2) {
        material->SetVector("_Direction", {offset, 0, 0, 0});
        Gpu::Blit(blurred, halfway, *material);
        material->SetVector("_Direction", {0, offset + 1, 0, 0});
        Gpu::Blit(halfway, blurred, *material);
    }
    return blurred;
}

void BlurGUIBackground::OnWake() {
    const auto me = UserManager::Me();
    if (me && me->UserSaveData->Quality() > 0) Extensions::GrabScreenshotAndBlur(imgBlur);
}

}  // namespace vx
