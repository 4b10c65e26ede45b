/*
 * Builds a program from two shader sources, lists its active uniforms once, and feeds them on each
 * Use. Samplers get texture units 0, 1, 2 and so on in the order in which GL reports them. A value
 * comes from the material, else from the shader globals, else from the defaults, and a uniform
 * that is not a sampler is sent only when its value differs from the one last sent.
 */
#include "engine/render/gpu/Program.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstring>
#include <stdexcept>

#include "base/ProcessWide.h"
#include "base/ScopeExit.h"
#include "engine/render/Texture.h"

namespace vx {
namespace {

/// Throws the driver's log when a stage did not compile or a program did not link.
void Check(GLuint object, GLenum status, decltype(&glGetShaderiv) getStatus, decltype(&glGetShaderInfoLog) getLog) {
    GLint succeeded = 0;
    getStatus(object, status, &succeeded);
    if (succeeded) return;
    // GL cuts a longer log to fit and ends it with a zero, so at most 1999 characters reach the
    // exception.
    std::array<char, 2000> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(log.data());
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    // An attached shader is only marked for deletion here and lives until ReleaseStages detaches
    // it.
    ScopeExit release([&] { glDeleteShader(shader); });
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
}

/// A linked program has no more use for its stages, and they hold much memory.
void ReleaseStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (GLuint stage : stages) glDetachShader(program, stage);
}

GLuint SamplerState(const Sampling& sampling) {
    GLint magnify = sampling.Nearest ? GL_NEAREST : GL_LINEAR;
    // Nearest affects minifying only without mipmaps: Nearest with Mipmaps gives GL_NEAREST when
    // magnified but GL_LINEAR_MIPMAP_NEAREST when minified.
    GLint minify = sampling.Trilinear ? GL_LINEAR_MIPMAP_LINEAR : sampling.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : magnify;
    auto wrap = [](bool repeats) { return repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE; };
    std::array<GLint, 4> key{magnify, minify, wrap(sampling.RepeatX), wrap(sampling.RepeatY)};

    // Programs share one sampler object for each distinct set of four settings, so the State that
    // a program stores is a number it does not own.
    [[clang::no_destroy]] static std::map<std::array<GLint, 4>, GlName> states;
    [[maybe_unused]] static const bool isKept = ProcessWide::Kept(states);
    auto [entry, isNew] = states.try_emplace(key, GlName::Kind::Sampler);
    // In the same order as the values in key, as the loop pairs them by index.
    constexpr std::array<GLenum, 4> parameters{GL_TEXTURE_MAG_FILTER, GL_TEXTURE_MIN_FILTER, GL_TEXTURE_WRAP_S,
                                               GL_TEXTURE_WRAP_T};
    for (size_t i = 0; isNew && i < key.size(); ++i) glSamplerParameteri(entry->second.Get(), parameters[i], key[i]);
    return entry->second.Get();
}

Ref<Texture> PlainTexture(Color32 color, bool isCube) {
    // A cube gets a column of six texels, one for each face.
    Bitmap bitmap(1, isCube ? 6 : 1);
    for (int y = 0; y < bitmap.Height; ++y) std::memcpy(bitmap.At(0, y), &color, sizeof color);
    return Texture::Create(std::move(bitmap));
}

}  // namespace

// If compiling or linking throws, the destructor of name still deletes the GL program, because
// members that are already built are destroyed.
Program::Program(const std::string& vertexSource, const std::string& fragmentSource, const Shader& shader) {
    GLuint program = name.Get();
    AttachStage(program, GL_VERTEX_SHADER, vertexSource);
    AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    ReleaseStages(program);
    // The link status and log belong to the program, so they can be read after the stages are
    // released, which thus happens for a failed link too.
    Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    FindUniforms(shader);
}

void Program::FindUniforms(const Shader& shader) {
    GLuint program = name.Get();
    // The glUniform1i below acts on whichever program is in use.
    glUseProgram(program);
    GLint total = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &total);
    for (GLint i = 0; i < total; ++i) {
        std::array<char, 128> buffer{};
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), buffer.size(), nullptr, &count, &type, buffer.data());
        GLint location = glGetUniformLocation(program, buffer.data());
        // GL reports an array with its first index, while values are looked up by the bare name:
        // lights[0] becomes lights.
        std::string_view uniform(buffer.data(), std::strcspn(buffer.data(), "["));
        if (type != GL_SAMPLER_2D && type != GL_SAMPLER_CUBE) {
            uniforms.push_back({uniform, location, type, count});
            continue;
        }
        Sampling sampling = shader.SamplingOf(uniform);
        bool isCube = type == GL_SAMPLER_CUBE;
        // The unit is the index that the sampler is about to take, so this has to come before the
        // push.
        glUniform1i(location, static_cast<GLint>(samplers.size()));
        // Trilinear filtering reads mipmaps even where Mipmaps is off, so either setting asks for
        // them.
        samplers.push_back({uniform, isCube, sampling.Mipmaps || sampling.Trilinear, SamplerState(sampling),
                            PlainTexture(sampling.Fallback, isCube)});
    }
}

void Program::Use(const ShaderValues& material, const ShaderValues& defaults) {
    // Declared outside the lambda, which returns a reference to it for an id that is found
    // nowhere.
    const ShaderValue zero;
    const ShaderValues& globals = ShaderGlobals();
    auto valueOf = [&](PropertyId id) -> const ShaderValue& {
        for (const ShaderValues* values : {&material, &globals, &defaults})
            if (const ShaderValue* value = values->Find(id)) return *value;
        return zero;
    };

    lastFrame = Shader::Frame();
    if (Shader::IsWarming()) warmedFrame = lastFrame;
    glUseProgram(name.Get());
    for (Uniform& uniform : uniforms) Send(uniform, valueOf(uniform.Id));
    for (GLuint unit = 0; unit < samplers.size(); ++unit) {
        const Sampler& sampler = samplers[unit];
        // The first set of values that has the id decides, even if its texture is null: the
        // fallback is then bound, not a texture from the globals.
        const Ref<Texture>& texture = valueOf(sampler.Id).Texture;
        glActiveTexture(GL_TEXTURE0 + unit);
        (texture ? texture : sampler.Fallback)->Bind(sampler.IsCube, sampler.Mipmaps);
        // A bound sampler object overrides the texture's own filtering and wrapping, so two units
        // can read one texture differently.
        glBindSampler(unit, sampler.State);
    }
}

// These bindings land on whichever unit is active, and no draw relies on them, since Use binds
// each sampler to its own unit again.
void Program::UploadGlobalTextures() {
    for (const Sampler& sampler : samplers)
        if (const ShaderValue* value = ShaderGlobals().Find(sampler.Id); value && value->Texture)
            value->Texture->Bind(sampler.IsCube, sampler.Mipmaps);
}

void Program::Send(Uniform& uniform, const ShaderValue& value) {
    // Array itself is not compared, so a change within it is sent only if Stamp or Vector changes
    // too. GL keeps uniforms per program, so skipping holds even after other programs were used.
    if (uniform.Sent.Vector == value.Vector && uniform.Sent.Stamp == value.Stamp) return;
    uniform.Sent.Vector = value.Vector;
    uniform.Sent.Stamp = value.Stamp;

    bool isArray = !value.Array.empty();
    const float* numbers = isArray ? &value.Array[0].x : &value.Vector.x;
    int vectors = isArray ? static_cast<int>(value.Array.size()) : 1;
    switch (uniform.Type) {
        case GL_FLOAT: glUniform1fv(uniform.Location, 1, numbers); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.Location, 1, numbers); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.Location, 1, numbers); break;
        // Of 10 vectors for an array of 8, the first 8 are sent; a shorter array leaves the
        // remaining elements as they were.
        case GL_FLOAT_VEC4: glUniform4fv(uniform.Location, std::min(vectors, uniform.Count), numbers); break;
        case GL_FLOAT_MAT4:
            // Four vectors make a matrix: 10 vectors give 2 matrices with two vectors left unused,
            // and a value without an array gives 0, which sends nothing.
            glUniformMatrix4fv(uniform.Location, std::min(vectors / 4, uniform.Count), GL_FALSE, numbers);
            break;
        case GL_INT:
        case GL_BOOL: glUniform1i(uniform.Location, RoundToInt(numbers[0])); break;
        default: break;
    }
}

}  // namespace vx
