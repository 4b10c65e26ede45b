/// One line of text in the world, centred on its object and read from its -z side.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace vx {

struct AssetFile;
class Font;

/// A font file, with the pictures of the texts that are shown in it.
class Lettering : public Object {
public:
    static constexpr std::string_view Extension = ".ttf";
    static Ref<Lettering> Load(const AssetFile& file);

    /// White on clear, with the capitals in the middle; shared while anything holds it.
    Ref<Texture> PictureOf(const std::string& text);

private:
    std::shared_ptr<Font> font;
    std::map<std::string, WeakRef<Texture>> pictures;
};

/// Its material gets the letters as "_MainTex".
class TextMesh : public Renderer {
public:
    std::string Text;
    Ref<Lettering> Font;
    float Size = 0.1f;          ///< Of an em.
    float MaxWidth = Infinity;  ///< A wider text is squeezed.
    vx::Color Color = Color::White;

    Bounds WorldBounds() const override;
    void Draw(size_t part, const Material& material, const Viewpoint& view) override;
    void Upload() override;
    void OnLoaded() override;

private:
    Ref<Texture> picture;
    std::string pictured;

    BOOST_DESCRIBE_CLASS(TextMesh, (Renderer), (Text, Font, Size, MaxWidth, Color), (), ())
};

}  // namespace vx
