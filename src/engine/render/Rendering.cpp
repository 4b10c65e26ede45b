/*
 * Holds the screen's size and the scene's surroundings, and runs a frame: it starts the frame's
 * counts, clears where needed, renders the cameras in order and raises the overlay event on the
 * screen. Capturing runs the same frame with the screen redirected into a texture, and a
 * screenshot adds a temporary sample count to that. Prewarming uploads data and makes the draws
 * that build shader variants, between the calls that mark them as warmed.
 */
#include "engine/render/Rendering.h"

#include <functional>

#include "base/ScopeExit.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scenes.h"

namespace vx {
namespace {

constexpr int smoothSamples = 4;

int screenWidth = 1280, screenHeight = 720;
float narrowestShape = 0, widestShape = Infinity;
std::optional<int> chosenSamples;

// The initialiser runs once at start-up just to register the handler; the value itself is not
// used.
[[maybe_unused]] const bool hooked = [] {
    Scenes::OnUnloaded().Add([] { Environment::Current() = {}; });
    return true;
}();

/// Drivers finish a shader only at a draw, and once for each kind of target.
void ForEachTarget(const std::function<void()>& draw) {
    Shader::BeginWarming();
    // Warming ends even if a draw throws; otherwise later ordinary draws would count as warmed.
    const ScopeExit done(&Shader::EndWarming);
    // The first target has depth and the cameras' sample count; the empty reference stands for the
    // screen, which stays the current target afterwards.
    for (const auto& target :
         {RenderTexture::Borrow(1, 1, {.Depth = true, .Samples = Rendering::Samples()}), Ref<RenderTexture>()}) {
        Gpu::SetTarget(target);
        draw();
    }
}

}  // namespace

int Screen::Width() {
    return screenWidth;
}

int Screen::Height() {
    return screenHeight;
}

Vec2 Screen::Size() {
    return {screenWidth, screenHeight};
}

void Screen::SetSize(int width, int height) {
    // At least 1, because `Area` divides by both sides.
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

void Screen::SetShapes(float narrowest, float widest) {
    narrowestShape = narrowest;
    widestShape = widest;
}

Rect Screen::Area() {
    const Vec2 screen = Size();
    const float shape = Clamp(screen.x / screen.y, narrowestShape, widestShape);
    // On a 1920 by 1080 screen with a widest shape of 4:3, the smaller of (1920, 1080) and (1440,
    // 1440) is 1440 by 1080, and the corner lands at (240, 0).
    const Vec2 covered = glm::max(glm::round(glm::min(screen, Vec2(screen.y * shape, screen.x / shape))), 1.f);
    const Vec2 corner = glm::floor((screen - covered) / 2.f);
    return Rect::FromMinMax(corner, corner + covered);
}

Environment& Environment::Current() {
    [[clang::no_destroy]] static Environment environment;
    return environment;
}

void Rendering::DrawFrame() {
    Shader::BeginFrame();
    Gpu::Drawn() = {};
    RenderTexture::TrimPool();
    const Ref<Camera> first = Camera::Main();
    // Black goes down first when there is no main camera, when its clear mode is `Depth`, or when
    // the picture leaves bars.
    if (!first || first->Clear == ClearMode::Depth || Screen::Area().Size() != Screen::Size()) {
        Gpu::SetTarget(nullptr);
        Gpu::Clear(Color::Black, false);
    }
    // Indexed, with the size read again each time, so the loop holds no iterator into the list
    // while a camera renders.
    for (size_t i = 0; i < Camera::All().size(); ++i) Camera::All()[i]->Render();
    Gpu::SetTarget(nullptr);
    OnOverlay().Raise();
}

Event<>& Rendering::OnOverlay() {
    [[clang::no_destroy]] static Event<> event;
    return event;
}

Ref<RenderTexture> Rendering::CaptureScreen() {
    Ref<RenderTexture> picture = RenderTexture::Create(screenWidth, screenHeight, {.Depth = true});
    // Puts the former redirection back on every way out, so captures can nest.
    ScopeExit restore([former = Gpu::RedirectScreen(picture)] { Gpu::RedirectScreen(former); });
    DrawFrame();
    Gpu::SetTarget(picture);
    Gpu::MakeOpaque();
    return picture;
}

Bitmap Rendering::Screenshot() {
    // The former choice, which may be none, returns after the pixels are read.
    ScopeExit restore([former = std::exchange(chosenSamples, smoothSamples)] { chosenSamples = former; });
    return CaptureScreen()->ReadPixels();
}

int Rendering::Samples() {
    return chosenSamples.value_or(Gpu::IsSoftware() ? 1 : smoothSamples);
}

void Rendering::SetSamples(int samples) {
    chosenSamples = std::max(samples, 1);
}

void Rendering::Prewarm(const SceneObject& root) {
    if (!Gpu::HasContext()) return;
    const std::vector<Ref<Renderer>> renderers = root.GetComponentsInChildren<Renderer>(true);
    // Meshes need uploading once, so this stays outside the loop over targets.
    for (const Ref<Renderer>& renderer : renderers) renderer->Upload();
    ForEachTarget([&] {
        for (const Ref<Renderer>& renderer : renderers)
            for (size_t part = 0; part < renderer->PartCount(); ++part)
                if (const Material* material = renderer->MaterialOf(part)) renderer->Prewarm(part, *material);
    });
    for (const Ref<CameraEffect>& effect : root.GetComponentsInChildren<CameraEffect>(true)) {
        if (!effect->IsAlive() || !effect->IsEnabled()) continue;  // Switched off for good, as on a weak machine.
        Shader::BeginWarming();
        const ScopeExit done(&Shader::EndWarming);
        effect->Prewarm();
    }
}

void Rendering::Prewarm(const Material& material) {
    if (!Gpu::HasContext()) return;
    const std::array<Vertex, 4> nothing{};
    ForEachTarget([&] { Gpu::DrawQuads(nothing, material); });
}

}  // namespace vx
