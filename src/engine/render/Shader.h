/// A GLSL ES 3 file that holds both stages, its passes and its keywords; docs/rendering.md has the format. Each
/// variant is compiled when it is first drawn.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "base/Enum.h"
#include "engine/render/ShaderValues.h"

namespace vx {

struct AssetFile;
class Program;

VX_ENUM(BlendMode, Off, Alpha, Premultiplied, Additive, Screen, Multiply);
VX_ENUM(CullMode, Back, Front, None);

/// A colour, or up to four numbers, of which the fourth is 1 unless given. Throws for other text.
Vec4 ParseUniform(std::string_view text);

/// How a pass meets what is drawn already. What a material leaves open is up to the pass.
struct RenderState {
    std::optional<BlendMode> Blend;  ///< Off unless given.
    std::optional<CullMode> Cull;    ///< Back unless given.
    std::optional<bool> DepthTest;   ///< On unless given.
    std::optional<bool> DepthWrite;  ///< On without blending unless given.
    std::optional<bool> ColorWrite;  ///< On unless given.
    std::optional<float> DepthBias;  ///< Positive pulls towards the eye.

    /// False for an unknown name; throws for a bad value.
    bool Set(std::string_view name, std::string_view value);
};

struct ShaderPass {
    std::string Name;
    RenderState State;
    /// The pass is drawn only with all of the first keywords and none of the second.
    Keywords Needs;
    Keywords Shuns;
};

struct Sampling {
    bool RepeatX = false;
    bool RepeatY = false;
    bool Nearest = false;
    bool Mipmaps = false;
    bool Trilinear = false;
    Color32 Fallback{255, 255, 255, 255};
};

namespace RenderQueue {
/// Up to here things are drawn before the sky.
inline constexpr int Opaque = 2000;
/// Up to here things are drawn near to far; above, far to near. What lies between the two comes after the sky and is
/// sorted as solid, for things that lay down their own depth before they blend.
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
/// From here on, after all that blends, things are drawn near to far again: for things that lay down their own depth
/// before they blend, which would hide whatever blends behind them and came later.
inline constexpr int LateSolid = 3500;
}  // namespace RenderQueue

class Shader : public Object {
public:
    static constexpr std::string_view Extension = ".glsl";
    static Ref<Shader> Load(const AssetFile& file);
    /// "shaders/NAME.glsl" of the loaded bundles; empty when there is none.
    static Ref<Shader> Find(std::string_view name);
    static Ref<Shader> FromText(const std::string& name, std::string source);
    Shader();
    ~Shader() override;

    /// The path without "shaders/" and the extension.
    const std::string& Name() const { return name; }
    const std::vector<ShaderPass>& Passes() const { return passes; }
    const ShaderValues& Defaults() const { return defaults; }
    /// None leaves it to the blending.
    std::optional<int> Queue() const { return queue; }
    /// Beyond the end of the fog, both away from the eye and along z, it draws nothing but the fog (`#pragma fog
    /// hides`), so what lies wholly beyond it need not be drawn.
    bool IsHiddenByFog() const { return isHiddenByFog; }
    Sampling SamplingOf(std::string_view uniform) const;

    /// Compiles every pass with these keywords, and throws a FileError with file and line for one that is wrong.
    void Compile(Keywords keywords = {});
    /// For the drawing code. Null for a variant that does not compile, which is logged once.
    Program* ProgramFor(size_t pass, Keywords keywords);

    /// For the drawing code: counts the frames, by which a variant knows when it was last drawn or warmed. Two frames
    /// after the latest that warmed a scene, the variants that it did not warm and that were not drawn in the frame
    /// between go; those that only the scene before drew would keep a software rasteriser's megabytes for nothing.
    /// They are compiled again if they are needed. The textures that the globals now hold for the warmed ones, which
    /// may have been set after they were warmed, are uploaded then.
    static void BeginFrame();
    static uint64_t Frame();
    /// Between these, variants that are drawn count as warmed.
    static void BeginWarming();
    static void EndWarming();
    static bool IsWarming();
    /// The variants compiled so far, of every shader: a frame that adds to it has stalled on the driver.
    static uint64_t Compiled();
    /// Lets go of every shader's variants, as when the context that they were made in has gone.
    static void ForgetVariants();

private:
    friend class ShaderReader;

    std::unique_ptr<Program> Build(size_t pass, Keywords keywords) const;

    std::string name;
    std::string source;
    /// What the numbers in the source's #line directives stand for.
    std::vector<std::string> files;
    std::vector<ShaderPass> passes;
    std::vector<std::string> keywordNames;
    Keywords knownKeywords;
    ShaderValues defaults;
    std::map<std::string, Sampling, std::less<>> samplings;
    std::optional<int> queue;
    bool hasOwnAttributes = false;
    bool isHiddenByFog = false;
    std::map<std::pair<size_t, uint64_t>, std::unique_ptr<Program>> programs;
};

}  // namespace vx
