/*
 * Builds small scenes from markup, draws them and compares single pixels, whole pictures or the
 * number of draws with values worked out by hand. The fixture supplies the camera, the scene
 * builder and the means to read a colour at a point, where x and y run from -1 to 1 with y up.
 * Materials and shaders that a test needs are provided as text before anything loads them.
 * Environment, screen shape, overlay and shader globals are shared by everything drawn, so a
 * change to them affects every later picture until it is undone.
 */
#include "base/ScopeExit.h"
#include "engine/render/Gpu.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/render/Studio.h"

namespace vx {
namespace {

using Drawing = test::Studio;

TEST_F(Drawing, NeedsNoContextUntilAPictureIsAskedFor) {
    auto scene = Build("<Model shape='Cube' material='red' position='1 1 0'/>");
    Loop::Step();
    Rendering::Prewarm(*scene);
    // This has to come before the first look at the picture, which creates the context. Stepping
    // and prewarming must both manage without one.
    EXPECT_FALSE(Gpu::HasContext());
    EXPECT_EQ(Seen(0.5f, 0.5f), "FF0000");
    EXPECT_EQ(Seen(-0.5f, 0.5f), "000000");
    EXPECT_EQ(Seen(0.5f, -0.5f), "000000");
    // At z = 0 the eye is 2 away and sees 2 units to each side, so a point at 1 lies half way from
    // the centre to the edge.
    EXPECT_LT(glm::distance(camera->WorldToScreenPoint({1, 1, 0}), Vec3(48, 48, 2)), 1e-3f);
}

TEST_F(Drawing, ShowsOnlyFrontFacesEvenWhenMirrored) {
    // A negative scale reverses the winding of the triangles, so the choice of which side to cull
    // must be reversed with it, or the mirrored quad would vanish.
    for (auto [placement, color] :
         {std::pair{"", "FF0000"}, {"rotation='0 180 0'", "000000"}, {"scale='-1 1 1'", "FF0000"}}) {
        auto scene = Build(std::string("<Model shape='Quad' material='red' ") + placement + "/>");
        EXPECT_EQ(Seen(), color) << placement;
        scene->DestroyNow();
    }
}

TEST_F(Drawing, BlendsFarToNearOverTheOpaqueAndTheSky) {
    Provide({{"blue.mat", "<Material shader='unlit' blend='alpha' _Color='0 0 1 0.8'/>"},
             {"white.mat", "<Material base='blue' _Color='white/0.2'/>"}});
    Environment::Current().Sky = Material::Create(Shader::FromText("sky", R"(
        VARYING float height;
        #ifdef VERTEX
        void main() { height = aPosition.y; gl_Position = SkyToClip(aPosition); }
        #else
        void main() { fragColor = vec4(0, height > 0.0, 0, 1); }
        #endif)"));
    // The nearest quad is built first, so a right result cannot come from drawing in the order of
    // building.
    Build(R"(<Model shape='Quad' material='white' scale='4' position='0 0 1'/>
             <Model shape='Quad' material='blue' scale='9' position='0 0 2'/>
             <Model shape='Quad' material='red' position='0 0 3'/>
             <Model shape='Quad' material='red' position='-1 0 0'/>)");
    // Red under 0.8 blue gives (0.2, 0, 0.8), and 0.2 white over that gives (0.36, 0.2, 0.84),
    // which is 5C33D6. Blending near before far would give another colour.
    EXPECT_EQ(Seen(), "5C33D6");
    // The solid quad here is nearer than both blended ones, so their depth test must keep them off
    // it.
    EXPECT_EQ(Seen(-0.5f, 0), "FF0000");
    // The white quad ends at two thirds of the view, so only blue covers the sky: 0.2 green and
    // 0.8 blue at the top, 0.8 blue over black below.
    EXPECT_EQ(Seen(0, 0.9f), "0033CC");
    EXPECT_EQ(Seen(0, -0.9f), "0000CC");
    // The sky is part of the environment that goes with the scenes, so it must not last into the
    // next one.
    Scenes::Clear();
    EXPECT_FALSE(Environment::Current().Sky);
}

// A ghost lays down its depth and then blends; it comes after the sky and after solid things of any queue up to 2000.
TEST_F(Drawing, WhatIsQueuedJustAfterTheSolidsBlendsOverTheSkyAndTheWorld) {
    Provide({{"ghost.mat", "<Material shader='unlit' blend='alpha' queue='2001' _Color='0 0 1 0.5'/>"},
             {"world.mat", "<Material base='red' queue='1990'/>"}});
    Environment::Current().Sky = Material::Create(Shader::FromText("sky", R"(
        #ifdef VERTEX
        void main() { gl_Position = SkyToClip(aPosition); }
        #else
        void main() { fragColor = vec4(0, 1, 0, 1); }
        #endif)"));
    Build(R"(<Model shape='Quad' material='ghost' scale='8' position='0 0 1'/>
             <Model shape='Quad' material='world' position='0 0 3'/>)");
    // Half red and half blue show that the world was there before the ghost, though its queue is
    // not the default one. Had the sky come after the ghost, the ghost's depth would have kept it
    // out and the second colour would lack its green.
    EXPECT_EQ(Seen(), "7F0080");
    EXPECT_EQ(Seen(0, 0.9f), "007F80");
    Scenes::Clear();
}

// A ghost close behind a car lays down its depth in front of what blends on that car, like its plate's lettering.
TEST_F(Drawing, WhatLaysDownItsDepthLateHidesNothingThatBlendsBehindIt) {
    Provide(
        {{"ghost.mat", "<Material shader='unlit' blend='alpha' depthWrite='true' queue='3500' _Color='0 0 1 0.5'/>"},
         {"lettering.mat", "<Material shader='unlit' blend='alpha' _Color='0 1 0 1'/>"}});
    Build(R"(<Model shape='Quad' material='ghost' scale='8' position='0 0 1'/>
             <Model shape='Quad' material='lettering' position='0 0 3'/>
             <Model shape='Quad' material='red' scale='8' position='0 0 5'/>)");
    // The lettering is green at full strength with half blue laid over it. Were the ghost first,
    // its depth would reject the lettering and the middle would show 7F0080 like the point beside
    // it.
    EXPECT_EQ(Seen(), "007F80");
    EXPECT_EQ(Seen(0, 0.4f), "7F0080");
}

TEST_F(Drawing, CullsByLayerViewDistanceAndDisplacement) {
    // The counter tells of the picture just taken, so each reading captures a fresh one.
    auto draws = [] {
        Rendering::CaptureScreen();
        return Gpu::Drawn().Draws;
    };
    camera->CullingMask = LayerMask::All().Without(7);
    Build(R"(<Model shape='Cube' material='red'/>
             <Model shape='Cube' material='red' layer='7'/>
             <Model shape='Cube' material='red' position='0 0 60' MaxDistance='55'/>
             <Model shape='Cube' material='red' position='50 0 0'/>
             <Model shape='Cube' material='red' position='50 0 1'/>)");
    // Only the first cube is left: one is on the masked layer, one lies past its own distance
    // limit and two are out of view at the side.
    EXPECT_EQ(draws(), 1);
    // Culling must use the bounds after displacement. Moving all by -50 takes the first cube out
    // of view and brings in the two that stood at 50.
    Environment::Current().Displace = [](const Bounds& b) { return b.Transformed(Trs({-50, 0, 0}, {}, Vec3(1))); };
    EXPECT_EQ(draws(), 2);
}

TEST_F(Drawing, LeavesOutWhatAShaderThatFogHidesWouldDrawWhollyBeyondTheFog) {
    auto draws = [] {
        Rendering::CaptureScreen();
        return Gpu::Drawn().Draws;
    };
    // The particles' shader is hidden by fog, the unlit one is not. The eye is at z = -2.
    Build(R"(<Model shape='Cube' material='spark' position='0 0 5'/>
             <Model shape='Cube' material='spark' position='0 0 30'/>
             <Model shape='Cube' material='spark' position='15 0 16'/>
             <Model shape='Cube' material='red' position='0 0 30'/>)");
    // Without fog all four are drawn, so the later difference is due to fog alone.
    EXPECT_EQ(draws(), 4);
    Environment& environment = Environment::Current();
    environment.Fog = true;
    // The cube at (15, 0, 16) is more than 22 from the eye at its nearest, but only 17.5 along z,
    // so it stays. The spark at z = 30 is past 20 by both measures and is left out, while the
    // unlit cube beside it in depth is kept.
    environment.FogEnd = 20;
    // Beyond the end both away from the eye and along z, as scenery is laid flat only by its distance along z.
    EXPECT_EQ(draws(), 3);
    // Bounds that start past 20 are brought 25 nearer, so the hidden spark lands at z = 5 and has
    // to be drawn again.
    environment.Displace = [](const Bounds& b) {
        return b.Min.z > 20 ? b.Transformed(Trs({0, 0, -25}, {}, Vec3(1))) : b;
    };
    EXPECT_EQ(draws(), 4) << "what a bend brings near is drawn";
}

TEST_F(Drawing, LightsAndFogs) {
    Provide({{"lit.mat", "<Material shader='unlit' keywords='LIT'/>"}});
    Build("<Model shape='Quad' material='lit'/><Object><DirectionalLight Color='#F00' Intensity='0.4'/></Object>");
    Environment& environment = Environment::Current();
    environment.AmbientEquator = {0, 0.2f, 0};
    // The light shines straight on to the quad, so its 0.4 red counts in full and the ambient 0.2
    // green is added: 66 and 33.
    EXPECT_EQ(Seen(), "663300");
    environment.Fog = true;
    environment.FogColor = {0, 0, 1};
    // The quad is 2 from the eye, past the end of the fog, so nothing of its own colour is left.
    environment.FogEnd = 1;
    EXPECT_EQ(Seen(), "0000FF");
}

TEST_F(Drawing, OwnMaterialsChangeOneRendererAndItsCopiesAreApart) {
    auto scene = Build("<Model shape='Quad' material='red' position='-1 0 0'/><Model shape='Quad' material='red'/>");
    auto left = scene->Child(0)->GetComponent<MeshRenderer>();
    // Asking for the own material parts this renderer from the shared one, so the quad in the
    // middle stays red.
    left->OwnMaterial()->SetColor("_Color", {0, 0, 1});
    Instantiate(left, Vec3(1, 0, 0), Quat());
    // Recolouring after the copy was made shows that the copy has a material to itself: it must
    // keep the blue it had when copied.
    left->OwnMaterial()->SetColor("_Color", Color::White);
    EXPECT_EQ(Seen(-0.5f) + Seen(0) + Seen(0.5f),
              "FFFFFF"
              "FF0000"
              "0000FF");
}

TEST_F(Drawing, CombiningKeepsThePictureInOneDrawForEachMaterial) {
    auto scene = Build(R"(<Model shape='Cube' material='red' position='-1 0 0' scale='-1 1 1'/>
                          <Model shape='Cube' material='green' rotation='30 40 0'/>
                          <Model shape='Quad' material='red' position='1 1 0'/>)");
    // The pixels are read out now, since the scene they show is about to be changed.
    Bitmap before = Rendering::CaptureScreen()->ReadPixels();
    auto target = SceneObject::Create();
    // The target stands away from the origin, so the combined vertices must be converted into its
    // space. Otherwise the picture would shift by 4.
    target->SetPosition({4, 0, 0});
    MeshRenderer::Combine(scene->GetComponentsInChildren<MeshRenderer>(), *target);
    // The sources are still in the scene after combining and would be drawn a second time.
    scene->SetActive(false);
    // The mirrored cube makes this hard to meet: its triangles have to be turned round when the
    // scale is worked into the vertices. Two draws remain, one for red and one for green.
    EXPECT_TRUE(Rendering::CaptureScreen()->ReadPixels() == before);
    EXPECT_EQ(Gpu::Drawn().Draws, 2);
}

TEST_F(Drawing, ACombinedRendererIsDrawnAtTheDistancesOfItsSources) {
    auto scene = Build("<Model shape='Quad' material='red'/><Model shape='Quad' material='green'/>");
    const auto parts = scene->GetComponentsInChildren<MeshRenderer>();
    // The ranges overlap without being equal, so the result must take the smallest minimum and the
    // largest maximum. A narrower range would hide one source where it used to be seen.
    parts[0]->MinDistance = 2, parts[0]->MaxDistance = 40;
    parts[1]->MinDistance = 5, parts[1]->MaxDistance = 120;
    const auto combined = MeshRenderer::Combine(parts, *SceneObject::Create());
    EXPECT_EQ(combined->MinDistance, 2);
    EXPECT_EQ(combined->MaxDistance, 120);
}

TEST_F(Drawing, AMeshThatHasBeenDrawnReadsBackAsItWasMade) {
    // Every attribute gets values that differ from corner to corner or from the defaults, so a
    // field that is lost or swapped on the way shows up.
    const auto corner = [](Vec3 at, float shade) {
        return Vertex{.Position = at,
                      .Normal = Normalized(at + Vec3(0, 0, -1)),
                      .Color = {shade, 0.5f, 0.25f, 0.75f},
                      .Uv = {at.x, shade},
                      .Uv1 = {shade, 2},
                      .Uv2 = {-1, at.y}};
    };
    const Ref<Mesh> mesh =
        Mesh::Create({corner({-1, -1, 0}, 0.2f), corner({1, -1, 0}, 0.4f), corner({0, 1, 0}, 0.6f)}, {0, 2, 1});
    // Taken before the first draw, as the reference for what is read afterwards.
    const std::vector<Vertex> made = mesh->Vertices();
    const auto renderer = SceneObject::Create()->AddComponent<MeshRenderer>();
    renderer->Mesh = mesh;
    renderer->Materials = {Assets::Load<Material>("red")};
    // A visible triangle proves that the mesh really was used for drawing, without which the
    // comparison below would show nothing. The index order 0, 2, 1 turns its front to the eye.
    ASSERT_NE(Seen(), "000000");

    EXPECT_EQ(mesh->Indices(), (std::vector<uint32_t>{0, 2, 1}));
    const std::vector<Vertex> read = mesh->Vertices();
    ASSERT_EQ(read.size(), made.size());
    // Comparing bytes allows no rounding, so colours such as 0.2 must not come back from a storage
    // of fewer bits. The size check above keeps the read within both arrays.
    EXPECT_EQ(std::memcmp(read.data(), made.data(), sizeof(Vertex) * made.size()), 0);
}

TEST_F(Drawing, AVariantLetGoOfAfterAnotherSceneWasWarmedIsMadeAgainWhenItIsNeeded) {
    // The keyword makes this a different variant of the same shader, so using it does not keep the
    // red quad's variant in use.
    Provide({{"blue.mat", "<Material shader='unlit' keywords='TEXTURED' _Color='#00F'/>"}});
    auto before = Build("<Model shape='Quad' material='red'/>");
    EXPECT_EQ(Seen(), "FF0000");
    before->SetActive(false);
    auto after = Build("<Model shape='Quad' material='blue'/>");
    // Enough frames pass for the first scene's variant to be let go of.
    for (int frame = 0; frame < 40; ++frame) Rendering::CaptureScreen();
    Rendering::Prewarm(*after);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Seen(), "0000FF");
    after->SetActive(false);
    before->SetActive(true);
    // The red material itself has lived on throughout, so it must notice that its variant is gone
    // and get a new one instead of drawing with the old.
    EXPECT_EQ(Seen(), "FF0000");
}

TEST_F(Drawing, TexturesStayUprightThroughTargetsAndEffects) {
    struct Invert : CameraEffect {
        // PASS is the index of the pass being compiled, 1 for the second, so the result is one
        // minus the texture. Were pass 0 used, the subtraction would start from zero and give
        // black. The two coordinates agree only when both are upright; if one were flipped, their
        // mean would fall on the middle row and miss the colour at the top.
        Ref<Material> Look = Material::Create(Shader::FromText("invert", R"(
            #include "shaders/blit.glsl"
            #pragma pass Unused
            #pragma pass Invert
            #ifdef FRAGMENT
            void main() { fragColor = float(PASS) - texture(_MainTex, (uv + FragmentUv()) / 2.0); }
            #endif)"));
        void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
            Gpu::Blit(source, destination, *Look, 1);
        }
    };
    Color32 red{255, 0, 0}, blue{0, 0, 255};
    Provide({{"flag.png", Png({red, red, blue, blue})},
             {"flag.mat", "<Material shader='unlit' keywords='TEXTURED' _MainTex='flag.png'/>"}});
    Build("<Model shape='Quad' material='flag' scale='4'/>");
    // Several samples per pixel mean that the picture is resolved before effects read it, one more
    // step at which it could be turned over.
    camera->Target = RenderTexture::Create(32, 16, {.Depth = true, .Samples = 4});
    // Each round draws with one more effect than the round before: none, one inversion to cyan,
    // then two that cancel out. The picture must be upright after an odd and an even number of
    // passes.
    for (const char* top : {"FF0000", "00FFFF", "FF0000"}) {
        camera->Render();
        EXPECT_EQ(ColorAt(camera->Target->ReadPixels(), 0, 0.5f), top);
        camera->Owner()->AddComponent<Invert>();
    }
}

// On a screen of a shape that the picture is not made for, the scene is framed in the picture's part of it as it would
// be on a screen of that part's shape, and the bars beside it stay black, however the camera draws.
TEST_F(Drawing, AScreenOfAnotherShapeShowsTheSameViewInItsAreaBetweenBars) {
    struct Copy : CameraEffect {
        void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
            Gpu::Blit(source, destination);
        }
    };
    // The picture may be as narrow as 16:9 and as wide as about 2.165:1, and a screen outside that
    // range gets bars.
    Screen::SetShapes(16.f / 9, 2436.f / 1125);
    // The shapes belong to the screen and not to this test, so they are put back however the test
    // ends.
    const ScopeExit anyShape([] { Screen::SetShapes(0, Infinity); });
    Build("<Model shape='Quad' material='red' scale='2'/>");
    camera->Clear = ClearMode::Color;
    camera->Background = Color::Rgb(0x0000FF);

    enum Way { Directly, Multisampled, ThroughAnEffect, HeldStill };
    for (const Way way : {Directly, Multisampled, ThroughAnEffect, HeldStill}) {
        // The effect is added once and stays, so the held picture that follows goes through it
        // too.
        if (way == ThroughAnEffect) camera->Owner()->AddComponent<Copy>();
        camera->HoldStill(way == HeldStill);
        // The first two sizes fit the allowed shapes and have no bar, marked by -1. At 72x128 the
        // area is 72 / (16 / 9) = 40.5 high, so there are bars above and below, and at 344x144 it
        // is about 312 wide with some 16 pixels left at each side. The points lie in the bottom,
        // top and left bars.
        for (const auto& [width, height, bar] : {std::tuple{128, 72, Vec2(-1)},
                                                 {156, 72, Vec2(-1)},
                                                 {72, 128, Vec2(36, 4)},
                                                 {140, 240, Vec2(70, 236)},
                                                 {344, 144, Vec2(4, 72)}}) {
            Screen::SetSize(width, height);
            const Bitmap picture =
                way == Multisampled ? Rendering::Screenshot() : Rendering::CaptureScreen()->ReadPixels();
            const Rect area = Screen::Area();
            // Points in halves of the area's height from its centre, y up; the quad covers the middle half of the view.
            const auto seen = [&](Vec2 pixel) {
                // The bitmap starts with its top row while screen points count from the bottom,
                // hence the turned y.
                const uint8_t* colour = picture.At(FloorToInt(pixel.x), height - 1 - FloorToInt(pixel.y));
                return Color(Color32{colour[0], colour[1], colour[2]}).ToHex();
            };
            const auto inArea = [&](float x, float y) { return area.Center() + Vec2(x, y) * area.height / 2.f; };
            const std::string shape = fmt::format("{}x{}, way {}", width, height, static_cast<int>(way));
            // The quad reaches 0.5 from the centre, so the first two points are inside it and the
            // last two show the background. A stretched view would move an edge across one of
            // them.
            EXPECT_EQ(seen(inArea(0, 0)) + seen(inArea(0.4f, -0.4f)) + seen(inArea(-0.6f, 0)) + seen(inArea(0, 0.6f)),
                      "FF0000FF00000000FF0000FF")
                << shape;
            if (bar.x >= 0) EXPECT_EQ(seen(bar), "000000") << shape;
            // This point is the quad's corner, so projection must include the offset of the area
            // and not only its size.
            EXPECT_LT(glm::distance(Vec2(camera->WorldToScreenPoint({1, 1, 0})), inArea(0.5f, 0.5f)), 0.01f) << shape;
        }
    }
}

TEST_F(Drawing, ACameraHeldStillShowsWhatItLastDrewUntilToldOrLetGoOrTheScreenChangesSize) {
    Ref<SceneObject> scene = Build("<Model shape='Quad' material='red' scale='4'/>");
    // The old object is destroyed, so a camera that still shows its colour is showing a stored
    // picture.
    const auto replace = [&](const char* material) {
        scene->DestroyNow();
        scene = Build(fmt::format("<Model shape='Quad' material='{}' scale='4'/>", material));
    };
    camera->HoldStill(true);
    EXPECT_EQ(Seen(), "FF0000");
    replace("green");
    EXPECT_EQ(Seen(), "FF0000");
    // This renews the stored picture once and does not end the hold, as the next replacement again
    // goes unseen.
    camera->RedrawStill();
    EXPECT_EQ(Seen(), "00FF00");
    replace("red");
    EXPECT_EQ(Seen(), "00FF00");
    camera->HoldStill(false);
    EXPECT_EQ(Seen(), "FF0000");

    camera->HoldStill(true);
    EXPECT_EQ(Seen(), "FF0000");
    replace("green");
    // A stored picture of the old size cannot serve the new one, so the change makes the camera
    // draw again without being told.
    Screen::SetSize(Side / 2, Side / 2);
    EXPECT_EQ(Seen(), "00FF00");
}

TEST_F(Drawing, AStandInShaderDrawsCoverageWithSmoothEdges) {
    Build("<Model shape='Quad' material='green' rotation='0 0 30' scale='2'/>");
    camera->Background = Color::Clear;
    // The quad is turned by 30 degrees so that its edges cut through pixels, and the four samples
    // turn those cuts into partial coverage.
    camera->Target = RenderTexture::Create(Side, Side, {.Depth = true, .Samples = 4});
    camera->Render(Shader::FromText("coverage", R"(
        #ifdef VERTEX
        void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1); }
        #else
        void main() { fragColor = vec4(1, 0, 0, 1); }
        #endif)"));
    Bitmap picture = camera->Target->ReadPixels();
    // The material is green, so red shows that the given shader took the place of the material's
    // own.
    EXPECT_EQ(ColorAt(picture, 0, 0), "FF0000");
    EXPECT_EQ(picture.At(0, 0)[3], 0);
    // Shader and background write only 0 and 255, so a value in between can come only from a
    // smoothed edge.
    EXPECT_TRUE(std::ranges::any_of(picture.Pixels, [](uint8_t value) { return value > 0 && value < 255; }));
}

TEST_F(Drawing, UniformsComeFromMaterialThenGlobalsThenDefaults) {
    Color32 black, blue{0, 0, 255};
    // The six faces follow the usual order of +x, -x, +y, -y, +z, -z, so the third is the one the
    // shader samples by looking up.
    Provide({{"cube.png", Png({black, black, blue, black, black, black})}});
    auto material = Material::Create(Shader::FromText("values", R"(
        #include "shaders/blit.glsl"
        #pragma keywords ARRAY
        #pragma default _Red 0.2
        #pragma sampler _Cube black
        #ifdef FRAGMENT
        uniform float _Red;
        uniform int _Index;
        uniform vec4 _Greens[50];
        uniform samplerCube _Cube;
        void main() {
            fragColor = vec4(_Red, 0, texture(_Cube, vec3(0, 1, 0)).b, 1);
            #ifdef ARRAY
            fragColor.g = _Greens[_Index].y;
            #endif
        }
        #endif)"));
    // The source is there because a blit takes one; this shader does not read it. Each call draws
    // anew, so it picks up the values set since the last.
    auto result = [&] {
        auto target = RenderTexture::Borrow(2, 2);
        Gpu::Blit(RenderTexture::Borrow(2, 2), target, *material);
        return ColorAt(target->ReadPixels(), 0, 0);
    };
    // Nothing is set yet, so red is the declared default of 0.2, or 33, and the cube is the black
    // one.
    EXPECT_EQ(result(), "330000");

    std::vector<Vec4> greens(50);
    ShaderValues& globals = ShaderGlobals();
    globals.SetFloat("_Red", 0.4f);
    // The last of the 50 elements is read, so the array has to arrive at its full length.
    globals.SetInt("_Index", 49);
    globals.SetKeyword("ARRAY", true);
    globals.SetVectorArray("_Greens", greens);
    globals.SetTexture("_Cube", Assets::Load<Texture>("cube"));
    // Global values now replace the defaults, giving 0.4 red and the blue face. The array is still
    // all zero, so green stays at 00 though the keyword has switched its line on.
    EXPECT_EQ(result(), "6600FF");

    greens[49].y = 1;
    globals.SetVectorArray("_Greens", greens);
    // The global 0.4 is still set, so 99 for 0.6 shows that the material's own value goes before
    // it.
    material->SetFloat("_Red", 0.6f);
    EXPECT_EQ(result(), "99FFFF");
}

TEST_F(Drawing, TheOverlayIsScissoredFromTheBottomLeft) {
    Rendering::OnOverlay().Add([] {
        // Starting at -5 with a size of 25 leaves the pixels from 0 up to 20 each way. The part
        // outside the picture must be cut off without shifting the rest.
        Gpu::SetScissor(Rect{-5, -5, 25, 25});
        Gpu::Clear(Color::White, false);
    });
    // The overlay's list outlives this test, and its white clear would show up in later pictures.
    const ScopeExit gone([] { Rendering::OnOverlay().Clear(); });
    EXPECT_EQ(Seen(-0.8f, -0.8f) + Seen(-0.8f, 0.8f),
              "FFFFFF"
              "000000");
}

TEST_F(Drawing, BrokenShadersAndMaterialsNameFileAndLine) {
    Provide({{"inner.glsl", "\nfloat Wrong() { return missing; }\n"},
             {"outer.glsl", "\n\n#include \"inner.glsl\"\nvoid main() {}"},
             {"after.glsl", "#include \"shaders/blit.glsl\"\n\nnonsense here;"},
             {"pragma.glsl", "\n#pragma pass Main blend=sideways"},
             {"lost.glsl", "#include \"gone.glsl\""},
             {"typo.mat", "\n<Material shader='unlit' bend='alpha'/>"},
             {"picture.mat", "<Material shader='unlit' _MainTex='bad.png'/>"},
             {"bad.png", "no picture"}});
    auto fails = [](const char* message) { return testing::ThrowsMessage<FileError>(testing::HasSubstr(message)); };
    for (auto [name, message] : {std::pair{"outer", "inner.glsl:2: "},
                                 {"after", "after.glsl:3: "},
                                 {"pragma", "pragma.glsl:2: 'sideways'"},
                                 {"lost", "lost.glsl:1: gone.glsl"}})
        EXPECT_THAT([&] { Assets::Load<Shader>(name)->Compile(); }, fails(message));
    EXPECT_THAT([] { Assets::Load<Material>("typo"); }, fails("typo.mat:2: bend"));
    // The failure arises in the picture, but the message leads with the material and the attribute
    // that asked for it, which is where the reader has to look.
    EXPECT_THAT([] { Assets::Load<Material>("picture"); }, fails("picture.mat:1: _MainTex: bad.png"));
}

}  // namespace
}  // namespace vx
