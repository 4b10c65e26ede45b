/*
 * Compares the road bend that the shader draws with the one that CurveShaderFeed::Bend computes,
 * by the pixel at which a small marker ends up. The feed is updated for a player position, the
 * marker is placed where it would be on a straight road, and the lit pixels of a screenshot show
 * where drawing has moved it. The test runs twice, without and with the CURVE_POINTS keyword.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Loop.h"
#include "race/road/CurveShaderFeed.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

/// A road that winds and climbs.
Ref<CurveData> WindingCurve() {
    constexpr int Points = 80;
    const Ref<CurveData> curve = SceneObject::Create("Curve")->AddComponent<CurveData>();
    curve->CurveScaleZ = 40 * Points;
    Vec3 position;
    for (int i = 0; i < Points; ++i) {
        const auto along = static_cast<float>(i);
        // The position is stored before it moves, so consecutive points lie 48 units apart along
        // the rotation stored with the earlier one.
        curve->Positions.push_back(position);
        curve->Rotations.push_back(Euler(3 * std::sin(along * 0.5f), 35 * std::sin(along * 0.3f), 0));
        position += curve->Rotations.back() * Axis::Forward * 48.f;
    }
    return curve;
}

// Adds up pixel centres in x and y and their number in z, then divides. Rows are flipped to match
// the y of WorldToScreenPoint. With nothing lit, 0 / 0 gives NaN, which fails the caller's
// EXPECT_LT.
Vec2 MiddleOfWhatIsLit(const Bitmap& picture) {
    Vec3 sum;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (picture.At(x, y)[0] > 127) sum += Vec3(Vec2(x, picture.Height - 1 - y) + 0.5f, 1);
    return Vec2(sum) / sum.z;
}

class CurveShader : public testing::TestWithParam<bool> {};

TEST_P(CurveShader, DrawsAPointWhereCullingExpectsIt) {
    const auto feed = MakeRef<CurveShaderFeed>(WindingCurve(), nullptr);
    feed->InitShader();
    // As it would be on a driver with no room for the finer table.
    if (GetParam()) ShaderGlobals().SetKeyword("CURVE_POINTS", true);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<MeshRenderer> marker = SceneObject::Create("Marker")->AddComponent<MeshRenderer>();
    marker->Mesh = Mesh::Quad();
    marker->Materials = {Material::Create(Shader::Find("carEffect"))};
    marker->Owner()->SetLocalScale(Vec3(4));

    // The last lies in the second window of points; the near ones show whether the curve is followed between points.
    for (auto [playerZ, ahead] :
         {std::pair{210.f, 140.f}, {300.f, 21.f}, {410.f, 27.f}, {700.f, 260.f}, {820.f, 33.f}, {1500.f, 333.f}}) {
        feed->UpdateShader(playerZ, Vec3(0));
        camera->Owner()->SetPosition({0, 2, playerZ});
        const Vec3 straight(5, 1, playerZ + ahead);
        marker->Owner()->SetPosition(straight);
        const Vec2 expected(camera->WorldToScreenPoint(feed->Bend(straight)));
        // Far points must move by more than 10 pixels, or the comparison below would also pass
        // with no bend at all.
        if (ahead > 100)
            EXPECT_GT(distance(expected, Vec2(camera->WorldToScreenPoint(straight))), 10) << "no bend at " << playerZ;
        EXPECT_LT(distance(MiddleOfWhatIsLit(Rendering::Screenshot()), expected), 1.5f) << "at " << playerZ;
    }
    Loop::Shutdown();
}

INSTANTIATE_TEST_SUITE_P(FromTheTableOrThePoints, CurveShader, testing::Bool());

}  // namespace
}  // namespace vx
