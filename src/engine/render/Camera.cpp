/*
 * Draws a camera's picture, runs the effects among its object's components over it in order, and
 * puts it into its Target or onto the screen's area. Render decides whether a kept picture will
 * do, and RenderInto does the drawing, straight into the destination where it can and through
 * borrowed pictures otherwise. PixelSize is the common measure for the pictures, the projection
 * and the screen points. Enabled cameras sit in a process-wide list, which is sorted when asked
 * for.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/CameraPass.h"
#include "engine/render/Gpu.h"
#include "engine/render/Rendering.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

// Plain pointers, which stay valid because OnDisable takes each camera out again.
[[clang::no_destroy]] std::vector<Camera*> runningCameras;

/// The index of the next effect that has work to do, or the count of the object's components.
size_t NextEffect(const SceneObject& object, size_t from) {
    for (; from < object.Components().size(); ++from) {
        Ref<CameraEffect> effect = object.Components()[from].As<CameraEffect>();
        if (effect && effect->IsRunning() && effect->IsNeeded()) break;
    }
    return from;
}

}  // namespace

VX_COMPONENT(Camera);

// False sorts before true, so cameras with a Target come first and their textures are drawn before
// a screen camera shows them. Order decides next, then the place already held in the list.
// Enabling or disabling a camera invalidates the span.
std::span<Camera* const> Camera::All() {
    // An insertion sort: stable, with no allocation, and the list is short and nearly always in order.
    auto rank = [](const Camera* camera) { return std::pair(!camera->Target, camera->Order); };
    for (auto next = runningCameras.begin(); next != runningCameras.end(); ++next)
        std::rotate(std::ranges::upper_bound(runningCameras.begin(), next, rank(*next), {}, rank), next, next + 1);
    return runningCameras;
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : All())
        if (!camera->Target) return camera;
    return nullptr;
}

void Camera::Render(const Ref<Shader>& standIn) {
    // One that draws over what is there has no picture of its own to keep.
    if (!isStill || standIn || Clear == ClearMode::Depth) return RenderInto(Target, standIn);
    const Vec2 size = glm::round(PixelSize());
    // A still camera draws again only when its size in pixels changes, such as after a resize of
    // the window.
    if (!stillPicture || Vec2(stillPicture->Width(), stillPicture->Height()) != size) {
        stillPicture = RenderTexture::Create(static_cast<int>(size.x), static_cast<int>(size.y), {.Depth = true});
        RenderInto(stillPicture, nullptr);
    }
    Present(stillPicture);
}

void Camera::HoldStill(bool still) {
    isStill = still;
    // Letting go drops the picture, so the next hold starts with a fresh one; holding twice keeps
    // the first.
    if (!still) stillPicture = nullptr;
}

bool Camera::HasScreenArea() const {
    return !Target && Screen::Area().Size() != Screen::Size();
}

void Camera::Present(const Ref<Texture>& picture) const {
    if (HasScreenArea())
        Gpu::Blit(picture, nullptr, Screen::Area());
    else
        Gpu::Blit(picture, Target);
}

void Camera::RenderInto(const Ref<RenderTexture>& destination, const Ref<Shader>& standIn) {
    const auto& components = Owner()->Components();
    size_t effect = standIn ? components.size() : NextEffect(*Owner(), 0);
    const bool isOnScreenArea = destination == Target && HasScreenArea();
    // A Target already has the right samples, as Samples() reads them from it. Anywhere else, a
    // camera with 4 samples must draw into a borrowed picture first, which is then copied over.
    const bool isDirect = destination == Target ? Target || Samples() == 1 : Samples() == 1;
    if (effect == components.size() && isDirect) {
        Gpu::SetTarget(destination);
        if (isOnScreenArea) Gpu::SetViewport(Screen::Area());
        DrawCameraPass(*this, standIn.Get());
        return;
    }

    int width = RoundToInt(PixelSize().x), height = RoundToInt(PixelSize().y);
    Ref<RenderTexture> picture = BorrowPicture();
    Gpu::SetTarget(picture);
    // A camera that clears only depth keeps the colour it finds, and a borrowed picture may hold
    // another's leftovers.
    if (Clear == ClearMode::Depth) Gpu::Clear(Background, false);
    DrawCameraPass(*this, standIn.Get());
    // An effect fills the whole of its destination, so on a part of the screen the last one draws into a picture that
    // is then put there.
    const bool hasEffects = effect < components.size();
    while (effect < components.size()) {
        Ref<CameraEffect> current = components[effect].As<CameraEffect>();
        // Looks ahead, because the last effect may write straight to the destination. Of two
        // effects, the first fills a borrowed picture and the second the destination.
        effect = NextEffect(*Owner(), effect + 1);
        const bool isLast = effect == components.size();
        Ref<RenderTexture> result = isLast && !isOnScreenArea ? destination : RenderTexture::Borrow(width, height);
        current->Apply(picture, result);
        picture = result;
    }
    // With effects and no screen area nothing is left to do, as the last one has filled the
    // destination.
    if (isOnScreenArea)
        Present(picture);
    else if (!hasEffects)
        Gpu::Blit(picture, destination);
}

void Camera::CopyFrom(const Camera& other) {
    // Only public members are copied, so the still picture stays with its own camera.
    boost::mp11::mp_for_each<boost::describe::describe_members<Camera, boost::describe::mod_public>>(
        [&](auto member) { this->*member.pointer = other.*member.pointer; });
    Target = other.Target;
    Owner()->SetPositionAndRotation(other.Owner()->Position(), other.Owner()->Rotation());
}

Ref<RenderTexture> Camera::BorrowPicture() const {
    return RenderTexture::Borrow(RoundToInt(PixelSize().x), RoundToInt(PixelSize().y),
                                 {.Depth = true, .Samples = Samples()});
}

int Camera::Samples() const {
    // One sample lets a Depth camera draw directly over the picture already there, unless it has
    // effects.
    return Target ? Target->Format().Samples : Clear == ClearMode::Depth ? 1 : Rendering::Samples();
}

Vec2 Camera::PixelSize() const {
    return Target ? Vec2(Target->Width(), Target->Height()) : Screen::Area().Size();
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Mat4 Camera::View() const {
    Quat back = Inverse(Owner()->Rotation());
    // Undoes the rotation and position; the owner's scale has no part in it.
    return Trs(back * -Owner()->Position(), back, Vec3(1));
}

Mat4 Camera::Projection() const {
    // OrthographicSize is half the height: 5 at 16:9 shows 10 by about 17.8 units.
    Vec2 half(OrthographicSize * Aspect(), OrthographicSize);
    Mat4 lens = Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                             : glm::perspectiveLH_NO(FieldOfView * Deg2Rad, Aspect(), NearClip, FarClip);
    // Applied after the lens, the shift survives the division by w unchanged, so 0.5 moves the
    // picture by a quarter of its size.
    return Trs({LensShift, 0}, {}, Vec3(1)) * lens;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec4 seen = View() * Vec4(world, 1), clip = Projection() * seen;
    // The z is the distance ahead of the camera, negative behind it. A clip.w of 0 has no place in
    // the picture and gives (0, 0).
    return {clip.w != 0 ? Vec2(clip) / clip.w * 0.5f + 0.5f : Vec2(), seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 corner = Target ? Vec2() : Screen::Area().Min();
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1) + Vec3(corner, 0);
}

void Camera::OnEnable() {
    runningCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(runningCameras, this);
    stillPicture = nullptr;
}

void Camera::OnLoaded() {
    // A perspective lens needs a near plane above 0, while an orthographic one may start behind
    // the camera.
    if (FarClip <= NearClip || (!Orthographic && NearClip <= 0))
        throw std::runtime_error("NearClip must lie between 0 and FarClip");
}

}  // namespace vx
