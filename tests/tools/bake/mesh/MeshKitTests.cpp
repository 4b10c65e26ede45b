/*
 * Tests the mesh tools by results that can be worked out by hand. A signed volume shows whether
 * solids are closed and face outwards, also after mirroring and stamping. A box goes through ToGlb
 * and the engine's own loader, where its side, its winding and its finish must survive. A small
 * picture of two boxes shows what hides what and which way is up.
 */
#include "engine/assets/Bundle.h"
#include "engine/render/Mesh.h"
#include "tests/support/TestSupport.h"
#include "tools/bake/mesh/Glb.h"
#include "tools/bake/mesh/Photograph.h"
#include "tools/bake/mesh/Shapes.h"
#include "tools/bake/mesh/Stamp.h"

namespace vx::bake {
namespace {

const Finish Red{{1, 0, 0}};
const Finish Green{{0, 1, 0}};

/// Positive for a closed mesh whose triangles face outwards.
float Volume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the
    // parts outside it cancel out, so its position does not matter, and a triangle that faces
    // inwards is subtracted.
    float volume = 0;
    for (const Triangle& triangle : mesh.Triangles) {
        const auto& [a, b, c] = triangle.Corners;
        volume += dot(a.Position, cross(b.Position, c.Position)) / 6;
    }
    return volume;
}

// The bottom of a block has the same x and z as its top, so the facing test is what keeps a stamp
// on the upper side.
const View FromAbove{[](const Vertex& vertex) { return Vec2(vertex.Position.x, vertex.Position.z); },
                     [](const Triangle& triangle) { return triangle.Facing().y > 0.5f; }, Axis::Right, Axis::Forward,
                     Axis::Up};

TEST(Shapes, FaceOutwardsHoweverTheyArePlaced) {
    // Turned about an axis, this unit square makes a cylinder of radius 1 and length 1, whose
    // volume is Pi.
    const Outline can = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::pair<Mesh, float> solids[] = {{Box(Vec3(0), {1, 2, 3}, Red), 6},
                                             {Blob(Vec3(1), 24, Red), 4 * Pi / 3},
                                             {Lathe(can, About::X, 64, Red), Pi},
                                             {Lathe(can, About::Y, 64, Red), Pi},
                                             {Lathe(can, About::Z, 64, Red), Pi}};
    for (const auto& [solid, volume] : solids) {
        Mesh mirrored;
        // The scale of -1 mirrors the solid, which alone would turn its triangles inside out and
        // make the volume of the box -6. Append has to turn them back.
        mirrored.Append(solid, Placed({1, 0, 0}, {10, 20, 30}, {-1, 1, 1}));
        EXPECT_NEAR(Volume(solid), volume, 0.05f);
        EXPECT_NEAR(Volume(mirrored), volume, 0.05f);
    }
}

TEST(Stamp, ARecessLeavesTheSolidClosed) {
    Mesh block = Box(Vec3(0), Vec3(2), Red);
    // The rectangle is 1 by 0.5 around x 1 and z 0.75, and its corners may come in either order.
    // Sunk by 0.4 from the top at 2, its middle lies at height 1.6, and 0.2 of the volume of 8 is
    // gone.
    const auto middle = Stamp{Rectangle({1.5f, 0.5f}, {0.5f, 1}), Green, 0.4f}.Apply(block, FromAbove);
    ASSERT_TRUE(middle);
    EXPECT_LT(distance(*middle, Vec3(1, 1.6f, 0.75f)), 1e-4f);
    EXPECT_NEAR(Volume(block), 8 - 0.5f * 0.4f, 1e-4f);
}

TEST(Stamp, ChangesNothingWhereItMissesOrFindsNoTag) {
    // The first stamp lies beyond the block, which ends at 2. The second lies on it but asks for
    // tag 4, which no triangle of the block has. The 12 triangles are two for each of the six
    // sides.
    for (const Stamp& stamp :
         {Stamp{Rectangle({3, 3}, {4, 4}), Green}, Stamp{Rectangle({0, 0}, {1, 1}), Green, 0.1f, 4}}) {
        Mesh block = Box(Vec3(0), Vec3(2), Red);
        EXPECT_FALSE(stamp.Apply(block, FromAbove));
        EXPECT_EQ(block.Triangles.size(), 12u);
    }
}

TEST(Glb, ReachesTheEngineOnTheSameSideAndFacingTheSameWay) {
    // Lies to one side of the origin, so that a flipped x axis would show in the bounds.
    const Mesh box = Box({1, 0, 0}, {2, 1, 1}, {{1, 1, 0}, 0.25f, 0.75f, 3, 1});
    const Bytes file = ToGlb(box, {.Finishes = true});
    const auto loaded = Bundle::FromMemory("test", {{"Box.glb", std::string(AsText(file))}})->Find<vx::Mesh>("Box.glb");

    EXPECT_EQ(loaded->Bounds.Min, Vec3(1, 0, 0));
    // Four for each of the six sides, since corners with different normals cannot be shared.
    ASSERT_EQ(loaded->Vertices().size(), 24u);
    const auto corner = [&](size_t i) { return loaded->Vertices()[loaded->Indices()[i]]; };
    for (size_t i = 0; i < loaded->Indices().size(); i += 3) {
        // The winding must agree with the stored normal, and both must point away from the centre;
        // either check alone would pass some box that is turned inside out.
        const Vec3 facing =
            cross(corner(i + 1).Position - corner(i).Position, corner(i + 2).Position - corner(i).Position);
        EXPECT_GT(dot(facing, corner(i).Normal), 0);
        EXPECT_GT(dot(facing, corner(i).Position - loaded->Bounds.Center()), 0);
    }
    EXPECT_EQ(corner(0).Color, Color(1, 1, 0, 1));
    EXPECT_EQ(Vec4(corner(0).Uv1, corner(0).Uv2), Vec4(0.25f, 0.75f, 3, 1));
}

TEST(Photograph, ShowsTheNearerSolidWithRightOnTheRightAndUpAtTheTop) {
    Mesh scene = Box({0, 0, 5}, {2, 2, 6}, Green);
    scene.Append(Box({-9, 0, 8}, {9, 9, 9}, Red));
    const Picture picture =
        Photograph{8, 8, Vec3(0), Axis::Forward, 40, [](const Vertex&, const Finish& finish) { return finish.Color; }}.Take(scene);
    // Sample counts downwards, so 0.3 lies above the middle. Both boxes cover this point, and the
    // green one is nearer. To the left there is only the red one, and below the middle nothing, as
    // both begin at the height of the eye.
    EXPECT_EQ(picture.Sample({0.7f, 0.3f}), Vec4(0, 1, 0, 1));
    EXPECT_EQ(picture.Sample({0.3f, 0.3f}), Vec4(1, 0, 0, 1));
    EXPECT_EQ(picture.Sample({0.5f, 0.7f}).a, 0);
}

}  // namespace
}  // namespace vx::bake
