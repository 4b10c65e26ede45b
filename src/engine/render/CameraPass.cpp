/*
 * Draws the scene once for one camera into the target that is already bound. View and light values
 * go into the shader globals first, then the parts of the renderers that pass the layer, distance
 * and frustum tests are gathered and sorted, and that list is drawn in two runs with the sky
 * between them. The list is shared by all passes, so one pass must not start while another is
 * drawing.
 */
#include "engine/render/CameraPass.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_access.hpp>
#include <limits>

#include "base/Clock.h"
#include "base/ProcessWide.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Rendering.h"
#include "engine/render/effects/Lights.h"

namespace vx {
namespace {

// One part of one renderer that waits to be drawn. The pointers are borrowed, so nothing may read
// them once the pass is over.
struct Item {
    int Queue;
    float Depth;
    // Settles ties in queue and depth, as `std::sort` alone may reorder equal items.
    size_t Arrival;
    Renderer* Source;
    size_t Part;
    const Material* Look;

    bool operator<(const Item& other) const {
        return std::tie(Queue, Depth, Arrival) < std::tie(other.Queue, other.Depth, other.Arrival);
    }
};

// The six clip planes in world space. A point is in view where x, y and z lie within -w..w, so
// each plane is row 3 plus or minus the row of an axis. For the identity matrix the first is (1,
// 0, 0, 1), which means x >= -1.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip) {
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = glm::row(toClip, 3) + glm::row(toClip, axis);
            planes[axis * 2 + 1] = glm::row(toClip, 3) - glm::row(toClip, axis);
        }
    }

    // Tests the corner that lies furthest along each plane's normal; only the sign counts, so the
    // planes need no normalising. For the plane (1, 0, 0, 1), a centre at x = -1.5 with extent 1
    // gives -0.5 + 1 = 0.5 and stays. A box just outside the frustum's edge may pass, but one in
    // view does not fail.
    bool MayShow(const Bounds& bounds) const {
        Vec4 center(bounds.Center(), 1);
        Vec3 extents = bounds.Extents();
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

void SetViewUniforms(const Mat4& view, Mat4 projection, Vec3 eye) {
    // The matrix is a copy, so the caller's, from which the frustum is made, stays unflipped.
    if (Gpu::IsTargetFlipped()) projection = glm::row(projection, 1, -glm::row(projection, 1));
    ShaderValues& globals = ShaderGlobals();
    globals.SetMatrix("uView", view);
    globals.SetMatrix("uProjection", projection);
    globals.SetMatrix("uViewProjection", projection * view);
    globals.SetVector("uCameraPosition", {eye, 1});
    globals.SetFloat("uTime", static_cast<float>(Clock::GameTime()));
}

void SetLightUniforms(const Environment& environment, const DirectionalLight* sun) {
    constexpr float thinnestFog = 0.001f;
    ShaderValues& globals = ShaderGlobals();
    // With no sun the colour is black, so the direction is only a filler.
    globals.SetVector("uSunDirection", {sun ? -sun->Owner()->Forward() : Axis::Up, 0});
    globals.SetColor("uSunColor", sun ? sun->Color * sun->Intensity : Color::Black);
    globals.SetColor("uAmbientSky", environment.AmbientSky);
    globals.SetColor("uAmbientEquator", environment.AmbientEquator);
    globals.SetColor("uAmbientGround", environment.AmbientGround);
    globals.SetColor("uFogColor", environment.FogColor);
    // Fog from 10 to 60 gives 1 / 50 = 0.02, and none gives 0. The minimum avoids a division by
    // zero when both ends are equal.
    float density = environment.Fog ? 1 / std::max(environment.FogEnd - environment.FogStart, thinnestFog) : 0;
    globals.SetVector("uFogRange", {environment.FogStart, density, 0, 0});
}

void Gather(std::vector<Item>& items, LayerMask layers, const Frustum& frustum, Vec3 eye, const Shader* standIn) {
    const Environment& environment = Environment::Current();
    const auto& displace = environment.Displace;
    bool isDisplaced = static_cast<bool>(displace);
    // A shader that fog hides draws what lies wholly beyond the fog's end, both away from the eye and along z, in the
    // fog's colour alone; so that is left out.
    const float fogEnd = environment.Fog ? environment.FogEnd : std::numeric_limits<float>::infinity();
    for (Renderer* renderer : Renderer::All()) {
        if (!layers.Contains(renderer->Owner()->Layer())) continue;
        Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;
        // How far the box lies from the eye along z, 0 if the eye is within its span. It is taken
        // before the box is displaced, unlike the distance below.
        const float gapAlong = std::max({bounds.Min.z - eye.z, eye.z - bounds.Max.z, 0.0f});
        if (isDisplaced && !renderer->NeverCulled) bounds = displace(bounds);
        float distance = glm::distance(eye, glm::clamp(eye, bounds.Min, bounds.Max));
        // Written so that a box that is not a number is left out, as it could not be sorted.
        if (!(distance >= renderer->MinDistance && distance < renderer->MaxDistance)) continue;
        float centerDistance = glm::distance(eye, bounds.Center());
        // `NeverCulled` skips the frustum test alone. The centre needs its own check, since an
        // endless box can have a valid nearest point but no valid centre.
        if (std::isnan(centerDistance) || !(renderer->NeverCulled || frustum.MayShow(bounds))) continue;

        for (size_t part = 0, count = renderer->PartCount(); part < count; ++part) {
            const Material* material = renderer->MaterialOf(part);
            if (!material) continue;
            const Shader* shader = standIn ? standIn : material->GetShader().Get();
            if (distance >= fogEnd && gapAlong >= fogEnd && shader && shader->IsHiddenByFog()) continue;
            int queue = material->Queue();
            const bool isSolid = queue <= RenderQueue::LastOpaque || queue >= RenderQueue::LateSolid;
            // Solid parts go near to far, which spares hidden pixels; blended ones go far to near.
            // Blended centres at 3 and 8 become -3 and -8, so the one at 8 draws first.
            float depth = isSolid ? distance : -centerDistance;
            items.push_back({queue, depth, items.size(), renderer, part, material});
        }
    }
    std::sort(items.begin(), items.end());
}

void DrawSky(const Material& sky) {
    [[clang::no_destroy]] static Ref<Mesh> cube;
    [[maybe_unused]] static const bool isKept = ProcessWide::Kept(cube);
    if (!cube) cube = Mesh::Cube();
    // A mirrored transform swaps front and back, which shows the inside; `SkyToClip` ignores the transform itself.
    Gpu::DrawMesh(*cube, 0, sky, Trs({}, {}, Vec3(-1)));
}

}  // namespace

void DrawCameraPass(const Camera& camera, Shader* standIn) {
    const SceneObject& mount = *camera.Owner();
    const Viewpoint view{mount.Position(), mount.Right(), mount.Up(), mount.Forward(), camera.FarClip, standIn};
    const Environment& environment = Environment::Current();
    Mat4 toView = camera.View(), projection = camera.Projection();
    SetViewUniforms(toView, projection, view.Position);
    SetLightUniforms(environment, DirectionalLight::Shining(camera.CullingMask));

    // Kept between passes for its capacity.
    [[clang::no_destroy]] static std::vector<Item> items;
    items.clear();
    Gather(items, camera.CullingMask, Frustum(projection * toView), view.Position, standIn);

    Gpu::Clear(camera.Clear == ClearMode::Depth ? std::nullopt : std::optional(camera.Background), true);
    auto draw = [&](const Item& item) { item.Source->Draw(item.Part, *item.Look, view); };
    // Relies on the list being sorted by queue. The sky has to be there before the later queues,
    // which may blend with it.
    auto afterSky = std::ranges::upper_bound(items, RenderQueue::Opaque, {}, &Item::Queue);
    std::for_each(items.begin(), afterSky, draw);
    if (camera.Clear == ClearMode::Sky && environment.Sky && !standIn) DrawSky(*environment.Sky);
    std::for_each(afterSky, items.end(), draw);
}

}  // namespace vx
