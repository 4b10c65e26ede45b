/*
 * Builds materials from XML elements and works out when they are drawn. `Load` starts from a copy
 * of a base or from an empty material, then `Apply` takes the attributes one by one, so that they
 * override what the base gave. `SetShader` comes before `Queue`, which reads the shader.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/assets/Bundle.h"
#include "engine/assets/Xml.h"
#include "engine/render/Texture.h"
#include "engine/scene/ParseValue.h"

namespace vx {
namespace {

// The value decides what an underscored name sets: a texture if it contains the texture extension,
// otherwise a vector. What remains is offered to the render state, while "base" passes silently,
// as `Load` has dealt with it.
void Apply(Material& material, const std::string& name, const std::string& value, const AssetFile& file) {
    if (name == "shader") {
        Ref<Shader> builtIn = Shader::Find(value);
        material.SetShader(builtIn ? builtIn : file.Load<Shader>(value));
    } else if (name == "keywords") {
        for (std::string_view keyword : SplitWords(value)) material.SetKeyword(keyword, true);
    } else if (int queue = 0; name == "queue") {
        if (!ParseValue(value, queue)) throw std::runtime_error("not a whole number");
        material.SetQueue(queue);
    } else if (name.starts_with('_') && value.find(Texture::Extension) != std::string::npos) {
        material.SetTexture(name, file.Load<Texture>(value));
    } else if (name.starts_with('_')) {
        material.SetVector(name, ParseUniform(value));
    } else if (name != "base" && !material.State.Set(name, value)) {
        throw std::runtime_error("unknown attribute");
    }
}

}  // namespace

Ref<Material> Material::Load(const AssetFile& file) {
    XmlElement element = XmlElement::Parse(file);
    if (element.Name != "Material" || !element.Children.empty()) file.Fail("expected one <Material/>", element.Line);
    const std::string* base = element.Find("base");
    if (!base && !element.Find("shader")) file.Fail("a material needs a shader or a base", element.Line);

    std::string attribute = "base";
    try {
        // A loaded base is shared, so the attributes go into a copy.
        Ref<Material> material = base ? file.Load<Material>(*base)->Copy() : MakeRef<Material>();
        material->Name = file.Name();
        // `attribute` follows the loop, so that an error names the attribute that caused it.
        for (const auto& [name, value] : element.Attributes) Apply(*material, attribute = name, value, file);
        return material;
    } catch (const std::exception& error) {
        file.Fail(attribute + ": " + error.what(), element.Line);
    }
}

Ref<Material> Material::Create(Ref<Shader> shader) {
    auto material = MakeRef<Material>();
    material->Name = shader->Name();
    material->SetShader(std::move(shader));
    return material;
}

void Material::SetShader(Ref<Shader> value) {
    // Taken before the move empties `value`. The pointer stays good because `shader` holds the
    // owner of the defaults.
    defaults = &value->Defaults();
    shader = std::move(value);
}

int Material::Queue() const {
    // The material's own queue wins, then the shader's, and only then the blending.
    if (auto given = queue ? queue : shader->Queue()) return *given;
    // Of several passes the last decides, as one before it may only lay down depth.
    BlendMode blend = State.Blend.value_or(shader->Passes().back().State.Blend.value_or(BlendMode::Off));
    return blend == BlendMode::Off ? RenderQueue::Opaque : RenderQueue::Transparent;
}

}  // namespace vx
