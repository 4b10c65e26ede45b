/// The picture as a whole: the screen, the scene's sky, light and fog, and the drawing of a frame.
#pragma once

#include "base/Bitmap.h"
#include "base/Event.h"
#include "base/Math.h"

namespace vx {

class Material;
class RenderTexture;
class SceneObject;

/// In real pixels. The window keeps it up to date; with none it is 1280 by 720 until set.
namespace Screen {

int Width();
int Height();
Vec2 Size();
void SetSize(int width, int height);
/// The shapes, as width over height, that the picture is made for; any shape until set.
void SetShapes(float narrowest, float widest);
/// The part of the screen that the picture fills, in pixels from the bottom left: the largest of the shapes that it is
/// made for, in the middle. A screen of another shape shows bars beside it or above and below it.
Rect Area();

}  // namespace Screen

/// What surrounds the objects of a scene. A scene load resets it.
struct Environment {
    Ref<Material> Sky;
    Color AmbientSky{0.5f, 0.5f, 0.5f};
    Color AmbientEquator{0.4f, 0.4f, 0.4f};
    Color AmbientGround{0.2f, 0.2f, 0.2f};
    bool Fog = false;
    Color FogColor{0.5f, 0.5f, 0.5f};
    float FogStart = 0;
    float FogEnd = 300;
    /// For shaders that move what they draw, as on a bent road: where the contents of a box in world space appear.
    /// Culling and sorting go by the result.
    Delegate<Bounds(const Bounds&)> Displace;

    static Environment& Current();
};

namespace Rendering {

/// Draws the running cameras, those with targets of their own first, and then raises `OnOverlay`. The window calls it
/// for every frame; with no window nothing is drawn until a picture is asked for.
void DrawFrame();
/// Where the interface draws itself over the 3D picture. The screen is the current target.
Event<>& OnOverlay();

/// Draws the frame as it now stands into a new texture of the screen's size.
Ref<RenderTexture> CaptureScreen();
/// The same as an opaque picture in memory, multisampled.
Bitmap Screenshot();

/// Samples a pixel for the cameras that draw to the screen: 4 on a real GPU and 1 on the CPU, until set.
int Samples();
void SetSamples(int samples);

/// Uploads the meshes and textures under an object, active or not, and compiles its shaders with the keywords that
/// are on now, for each mesh's own vertices, and those of its camera effects, so that nothing stalls when it first
/// appears. It does nothing while there is no context.
void Prewarm(const SceneObject& root);
void Prewarm(const Material& material);

}  // namespace Rendering
}  // namespace vx
