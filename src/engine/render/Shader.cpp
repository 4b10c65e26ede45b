#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <cstdio>
#include <set>

#include "base/Log.h"
#include "base/ProcessWide.h"
#include "base/Text.h"
#include "engine/assets/Bundle.h"
#include "engine/render/gpu/Program.h"
#include "engine/scene/ParseValue.h"

namespace vx {
namespace {

constexpr std::string_view shaderFolder = "shaders/";
/// Drivers differ in how they report a #line's file, so the line number carries the file too.
constexpr size_t linesPerFile = 10000;

// Goes into both stages. `FogAmount` takes the start of the fog in `uFogRange.x` and a factor, not
// an end, in `uFogRange.y`. `uTarget.xy` is the target's size and `uTarget.z` the sign that flips
// y. `SkyToClip` copies w into z, scaled by 0.999999, so the sky lands just short of the far plane
// and passes a depth test against a cleared buffer.
constexpr const char* commonPrelude = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp samplerCube;
uniform mat4 uModel, uView, uProjection, uViewProjection;
uniform vec3 uCameraPosition, uSunDirection, uSunColor, uAmbientSky, uAmbientEquator, uAmbientGround, uFogColor;
uniform vec2 uFogRange;
uniform vec4 uTarget;
uniform float uTime;
vec3 Ambient(vec3 normal) { return mix(uAmbientEquator, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y)); }
float FogAmount(float range) { return clamp((range - uFogRange.x) * uFogRange.y, 0.0, 1.0); }
vec4 PixelToClip(vec2 pixel) { return vec4((pixel / uTarget.xy * 2.0 - 1.0) * vec2(1.0, uTarget.z), 0.0, 1.0); }
vec4 SkyToClip(vec3 direction) { return (uViewProjection * vec4(direction, 0.0)).xyww * vec4(1.0, 1.0, 0.999999, 1.0); }
)";

constexpr const char* vertexPrelude = "#define VERTEX\n#define VARYING out\n";

constexpr const char* standardAttributes = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv1;
layout(location = 5) in vec2 aUv2;
)";

// `FragmentPixel` undoes the flip by mirroring y about the middle: with a height of 100 and
// `uTarget.z` at -1, 0.5 becomes 99.5. `FragmentUv` counts from the top, so pixel row 0 lies near
// v = 1.
constexpr const char* fragmentPrelude = R"(
#define FRAGMENT
#define VARYING in
out vec4 fragColor;
vec2 FragmentPixel() { return vec2(gl_FragCoord.x, (gl_FragCoord.y - 0.5 * uTarget.y) * uTarget.z + 0.5 * uTarget.y); }
vec2 FragmentUv() { return vec2(0.0, 1.0) + vec2(1.0, -1.0) * FragmentPixel() / uTarget.xy; }
)";

template <class T>
void Read(std::string_view name, std::string_view text, T& value) {
    if (!ParseValue(text, value)) throw std::runtime_error(fmt::format("'{}' is not a valid {}", text, name));
}

Sampling ReadSampling(std::span<const std::string_view> words) {
    Sampling sampling;
    for (std::string_view word : words) {
        // The plain word sets both axes, and each of the others leaves one untouched, so `repeatX
        // repeatY` equals `repeat`.
        if (word == "repeat" || word == "repeatX" || word == "repeatY") {
            sampling.RepeatX |= word != "repeatY";
            sampling.RepeatY |= word != "repeatX";
        } else if (word == "nearest") {
            sampling.Nearest = true;
        } else if (word == "mipmaps") {
            sampling.Mipmaps = true;
        } else if (word == "trilinear") {
            sampling.Trilinear = true;
        } else {
            // Any other word has to be the fallback colour, so a misspelt option fails here as an
            // invalid one.
            Read("sampler option", word == "grey" ? "#808080" : word, sampling.Fallback);
        }
    }
    return sampling;
}

ShaderPass ReadPass(std::string_view name, std::span<const std::string_view> options) {
    ShaderPass pass{std::string(name)};
    for (std::string_view option : options) {
        size_t equals = option.find('=');
        // For `cull=None` the key is `cull` and the value `None`. Without an equals sign, `npos +
        // 1` wraps to 0 and both are the whole word.
        std::string_view key = option.substr(0, equals), value = option.substr(equals + 1);
        // Several `if` options add up: `if=A if=!B` needs A and shuns B.
        if (key == "if" && value.starts_with('!'))
            pass.Shuns |= KeywordNamed(value.substr(1));
        else if (key == "if")
            pass.Needs |= KeywordNamed(value);
        else if (!pass.State.Set(key, value))
            throw std::runtime_error(fmt::format("a pass has no option '{}'", key));
    }
    return pass;
}

}  // namespace

/// Pastes in a shader's includes and takes out its pragmas.
class ShaderReader {
public:
    explicit ShaderReader(Shader& shader) : shader(shader) {}

    void ReadFile(const AssetFile& file) {
        // A file is pasted once however often it is included. It is listed before its lines are
        // read, so files that include each other do not recurse for ever.
        if (std::ranges::count(shader.files, file.Path) > 0) return;
        shader.files.push_back(file.Path);
        size_t firstLine = shader.files.size() * linesPerFile;
        auto resumeAt = [&](size_t line) { shader.source += fmt::format("#line {}\n", firstLine + line); };
        resumeAt(1);

        int number = 0;
        for (const std::string& line : text::Split(file.Read(), '\n')) {
            ++number;
            // Comments are cut off for recognising directives only; the source keeps the whole
            // line. The words are views into `line` and must not outlive it.
            std::vector<std::string_view> words = SplitWords(std::string_view(line).substr(0, line.find("//")));
            if (words.size() < 2 || (words[0] != "#include" && words[0] != "#pragma")) {
                shader.source += line + '\n';
                continue;
            }
            try {
                if (words[0] == "#include")
                    ReadFile(file.Resolve(text::Split(line, '"').at(1), Shader::Extension));
                else
                    ReadPragma(words[1], std::span(words).subspan(2));
            } catch (const std::out_of_range&) {
                file.Fail("an #include needs a name in quotes", number);
            } catch (const std::exception& error) {
                file.Fail(error.what(), number);
            }
            resumeAt(static_cast<size_t>(number) + 1);
        }
    }

private:
    void ReadPragma(std::string_view kind, std::span<const std::string_view> words) {
        if (words.empty()) throw std::runtime_error(fmt::format("#pragma {} is incomplete", kind));
        std::span rest = words.subspan(1);
        if (kind == "keywords") {
            for (std::string_view word : words) {
                // A keyword declared again, perhaps by an included file, is not listed twice,
                // which would define it twice in `Build`.
                if ((shader.knownKeywords & KeywordNamed(word)).none()) shader.keywordNames.emplace_back(word);
                shader.knownKeywords |= KeywordNamed(word);
            }
        } else if (kind == "pass") {
            shader.passes.push_back(ReadPass(words[0], rest));
        } else if (kind == "queue") {
            Read("queue", words[0], shader.queue);
        } else if (kind == "sampler") {
            shader.samplings[std::string(words[0])] = ReadSampling(rest);
        } else if (kind == "default") {
            // The words are joined again so that numbers with spaces between them parse as one
            // value: `1 0.5 0` gives (1, 0.5, 0, 1).
            shader.defaults.SetVector(words[0], ParseUniform(fmt::format("{}", fmt::join(rest, " "))));
        } else if (kind == "attributes" && words[0] == "own") {
            shader.hasOwnAttributes = true;
        } else if (kind == "fog" && words[0] == "hides") {
            shader.isHiddenByFog = true;
        } else {
            throw std::runtime_error(fmt::format("unknown #pragma {}", kind));
        }
    }

    Shader& shader;
};

Vec4 ParseUniform(std::string_view text) {
    std::array<float, 4> numbers{0, 0, 0, 1};
    // Text that yields no numbers is tried as a colour, and that attempt is what throws for
    // nonsense.
    if (ParseNumbers(text, numbers) > 0) return {numbers[0], numbers[1], numbers[2], numbers[3]};
    Color color;
    Read("colour or list of numbers", text, color);
    return color.ToVec4();
}

bool RenderState::Set(std::string_view name, std::string_view value) {
    // Gives true for a matching name, which ends the chain below; a bad value never gets that far,
    // since `Read` throws.
    auto read = [&](std::string_view known, auto& member) {
        if (name == known) Read(name, value, member);
        return name == known;
    };
    return read("blend", Blend) || read("cull", Cull) || read("depthTest", DepthTest) ||
           read("depthWrite", DepthWrite) || read("colorWrite", ColorWrite) || read("depthBias", DepthBias);
}

namespace {

// Starts at 1 so that 0 in `lastWarmed` can mean that nothing has been warmed.
uint64_t frame = 1;
uint64_t lastWarmed = 0;
bool isWarming = false;
uint64_t compiled = 0;
/// The frames over which a scene may be warmed.
constexpr uint64_t WarmingFrames = 30;

// Not destroyed at exit, so shaders released that late can still take themselves out.
std::set<Shader*>& LiveShaders() {
    [[clang::no_destroy]] static std::set<Shader*> shaders;
    return shaders;
}

/// The variants go with the context that they were made in, and the count of frames starts again.
[[maybe_unused]] const bool isKept = ProcessWide::OnReset([] {
    Shader::ForgetVariants();
    frame = 1;
    lastWarmed = 0;
    isWarming = false;
});

}  // namespace

Shader::Shader() {
    LiveShaders().insert(this);
}

Shader::~Shader() {
    LiveShaders().erase(this);
}

void Shader::BeginFrame() {
    ++frame;
    // Runs once for each spell of warming; warming again before then puts it off.
    if (lastWarmed == 0 || frame != lastWarmed + 2) return;
    for (Shader* shader : LiveShaders()) {
        // With the latest warming in frame 100, this runs in frame 102 and keeps what was drawn in
        // frame 101 or later, or warmed in frame 70 or later. The window lets a scene be warmed
        // over several frames. Adding to the warmed frame, rather than subtracting from
        // `lastWarmed`, keeps the unsigned numbers from wrapping early on. Null entries stay, so a
        // variant that failed is not tried again.
        std::erase_if(shader->programs, [](const auto& variant) {
            const Program* program = variant.second.get();
            return program && program->LastFrame() + 1 < frame && program->WarmedFrame() + WarmingFrames < lastWarmed;
        });
        for (const auto& [variant, program] : shader->programs)
            if (program && program->WarmedFrame() + WarmingFrames >= lastWarmed) program->UploadGlobalTextures();
    }
}

uint64_t Shader::Frame() {
    return frame;
}

void Shader::BeginWarming() {
    isWarming = true;
    lastWarmed = frame;
}

void Shader::EndWarming() {
    isWarming = false;
}

bool Shader::IsWarming() {
    return isWarming;
}

uint64_t Shader::Compiled() {
    return compiled;
}

void Shader::ForgetVariants() {
    // Sources and passes stay, so variants can be built again on demand. Null entries go too,
    // which gives failed variants another try.
    for (Shader* shader : LiveShaders()) shader->programs.clear();
}

Ref<Shader> Shader::Load(const AssetFile& file) {
    auto shader = MakeRef<Shader>();
    shader->name =
        Path(file.Path.substr(file.Path.starts_with(shaderFolder) ? shaderFolder.size() : 0)).replace_extension();
    ShaderReader(*shader).ReadFile(file);
    if (shader->passes.empty()) shader->passes.push_back({"Main"});
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
    return Assets::Find<Shader>(std::string(shaderFolder).append(name));
}

Ref<Shader> Shader::FromText(const std::string& name, std::string source) {
    std::string path = name + std::string(Extension);
    return Load({Bundle::FromMemory("text", {{path, std::move(source)}}), path});
}

Sampling Shader::SamplingOf(std::string_view uniform) const {
    auto found = samplings.find(uniform);
    return found != samplings.end() ? found->second : Sampling();
}

void Shader::Compile(Keywords keywords) {
    // Keywords that the shader does not declare are dropped, so materials that differ only in
    // those share one variant.
    keywords &= knownKeywords;
    // A failed build leaves a null entry behind, which the next `Compile` tries again but
    // `ProgramFor` takes as failed.
    for (size_t pass = 0; pass < passes.size(); ++pass)
        if (auto& program = programs[{pass, keywords.to_ullong()}]; !program) program = Build(pass, keywords);
}

Program* Shader::ProgramFor(size_t pass, Keywords keywords) {
    keywords &= knownKeywords;
    // The null entry goes in before the build, so after a failure later draws find it and neither
    // compile nor log again.
    auto [entry, isNew] = programs.try_emplace({pass, keywords.to_ullong()});
    try {
        if (isNew) entry->second = Build(pass, keywords);
    } catch (const FileError&) {
        Log::Uncaught(std::current_exception());
    }
    return entry->second.get();
}

std::unique_ptr<Program> Shader::Build(size_t pass, Keywords keywords) const {
    if (pass >= passes.size()) throw FileError(files.front(), fmt::format("there is no pass {}", pass));
    // GLSL ES wants `#version` before all else, so the head starts with it and the preludes
    // follow. A shader can tell its passes apart by number, through `PASS`, or by name, as in
    // `PASS_Main`.
    std::string head = fmt::format("#version 300 es\n#define PASS {}\n#define PASS_{}\n", pass, passes[pass].Name);
    for (const std::string& keyword : keywordNames)
        if ((keywords & KeywordNamed(keyword)).any()) head += fmt::format("#define {} 1\n", keyword);
    head += commonPrelude;
    try {
        // Counted before the attempt, so failed builds count as well.
        ++compiled;
        return std::make_unique<Program>(head + vertexPrelude + (hasOwnAttributes ? "" : standardAttributes) + source,
                                         head + fragmentPrelude + source, *this);
    } catch (const std::runtime_error& error) {
        // A log begins "0:LINE" or "0(LINE", perhaps after a word.
        size_t line = 0;
        std::string_view log = text::Trim(error.what());
        std::sscanf(error.what() + std::min(log.find_first_of("0123456789"), log.size()), "%*u%*[:(]%zu", &line);
        size_t file = line / linesPerFile;
        if (file == 0 || file > files.size()) throw FileError(files.front(), log);
        throw FileError(fmt::format("{}:{}", files[file - 1], line % linesPerFile), log);
    }
}

}  // namespace vx
