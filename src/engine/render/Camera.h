/// A view of the scene along its object's +z.
#pragma once

#include "base/Enum.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace vx {

class Shader;

/// `Sky` falls back on the background colour in a scene with no sky; `Depth` draws over what is there, unless the
/// camera has effects.
VX_ENUM(ClearMode, Sky, Color, Depth);

/// A running camera draws every frame. A disabled one draws only when `Render` is called.
class Camera : public Component {
public:
    float FieldOfView = 60;  ///< Vertical, in degrees.
    float NearClip = 0.3f;
    float FarClip = 1000;
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< Half the height.
    Vec2 LensShift;              ///< Moves the picture, in halves of its width and height.
    LayerMask CullingMask;
    ClearMode Clear = ClearMode::Sky;
    Color Background = Color::Black;
    int Order = 0;              ///< Lower ones draw first.
    Ref<RenderTexture> Target;  ///< None is the screen. It needs a depth buffer.

    /// The running cameras, in the order in which they draw.
    static std::span<Camera* const> All();
    /// The first that draws to the screen; empty when there is none.
    static Ref<Camera> Main();

    /// Draws now; with a stand-in, every object is drawn with that shader, and there is no sky and no effect.
    void Render(const Ref<Shader>& standIn = nullptr);
    /// Takes over all of the other's settings, and its place in the world.
    void CopyFrom(const Camera& other);
    /// While held, the camera shows the picture that it drew last again instead of drawing the scene: for a view that
    /// something all but opaque covers, in which no change could be seen. It draws afresh once let go.
    void HoldStill(bool still);
    bool IsHeldStill() const { return isStill; }
    /// Held still, it draws the scene once more at its next frame, and keeps that picture.
    void RedrawStill() { stillPicture = nullptr; }

    /// One of the pictures in which it draws before its effects, from the pool that it borrows them from.
    Ref<RenderTexture> BorrowPicture() const;
    /// That of its target; on the screen, that of the part of it that the picture fills (`Screen::Area`).
    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 View() const;
    Mat4 Projection() const;
    /// Pixels from the bottom left of the target or the whole screen; z is the distance ahead, negative behind the
    /// camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The same with x and y in 0..1.
    Vec3 WorldToViewportPoint(Vec3 world) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLoaded() override;

private:
    int Samples() const;
    /// Whether it draws on a screen that has bars.
    bool HasScreenArea() const;
    /// Puts a picture of its size where it draws.
    void Present(const Ref<Texture>& picture) const;
    void RenderInto(const Ref<RenderTexture>& destination, const Ref<Shader>& standIn);

    bool isStill = false;
    /// What it drew as it was held still, at the size of its target then.
    Ref<RenderTexture> stillPicture;

    BOOST_DESCRIBE_CLASS(Camera, (Component),
                         (FieldOfView, NearClip, FarClip, Orthographic, OrthographicSize, LensShift, CullingMask, Clear,
                          Background, Order),
                         (), ())
};

/// Works over the picture of the camera on its own object, while it is running. Several run in their order there.
class CameraEffect : public Component {
public:
    /// Must fill the whole destination, as `Gpu::Blit` does. Null is the screen.
    virtual void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
    /// False lets the camera draw straight to its target in this frame, which saves a full-screen pass.
    virtual bool IsNeeded() const { return true; }
    /// Draws each of its passes once, as `Apply` would now, so that its shaders are compiled before its first frame.
    /// `Rendering::Prewarm` calls it while warming.
    virtual void Prewarm() {}

    BOOST_DESCRIBE_CLASS(CameraEffect, (Component), (), (), ())
};

}  // namespace vx
