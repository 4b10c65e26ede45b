/*
 * Draws a line of text into a bitmap and shows it on a quad that lies in the plane of its object.
 * `Lettering` shares pictures by their text but holds them weakly, so it is the `picture` of each
 * `TextMesh` that keeps one alive. `Upload` fetches it when the text has changed, and `Draw` calls
 * it first, so a text set just before drawing is shown.
 */
#include "engine/render/effects/TextMesh.h"

#include "base/Text.h"
#include "engine/gui/text/Font.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/QuadBatch.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

constexpr float pixelsPerEm = 64;
constexpr float lineHeight = 1.5f;
constexpr int margin = 8;

// The loop limits cut off what lies outside the picture. Taking the larger alpha keeps a glyph's
// empty corners from erasing a neighbour that it overlaps.
void Stamp(Bitmap& picture, const GlyphBitmap& glyph, int left, int top) {
    for (int y = std::max(0, -top); y < std::min(glyph.Height, picture.Height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyph.Width, picture.Width - left); ++x) {
            uint8_t& alpha = picture.At(left + x, top + y)[3];
            alpha = std::max(alpha, glyph.Coverage[static_cast<size_t>(y * glyph.Width + x)]);
        }
    }
}

Bitmap DrawLine(const Font& font, const std::string& line) {
    std::vector<ShapedGlyph> glyphs = font.Shape(text::ToCodePoints(line));
    float width = 0;
    for (const ShapedGlyph& glyph : glyphs) width += glyph.Advance * pixelsPerEm;
    Bitmap picture(CeilToInt(width) + 2 * margin, RoundToInt(lineHeight * pixelsPerEm));
    // Clear pixels are white too, so that filtering at the edge of a letter blends in no dark
    // colour.
    for (size_t i = 0; i < picture.Pixels.size(); ++i) picture.Pixels[i] = i % Bitmap::BytesPerPixel == 3 ? 0 : 255;

    // Puts the middle of the capitals at half the height. With a `CapHeight` of 0.7 the baseline
    // is at 70.4 of 96 pixels, leaving 25.6 below it and 25.6 above the capitals.
    float pen = margin, baseline = (lineHeight + font.CapHeight()) / 2 * pixelsPerEm;
    for (const ShapedGlyph& glyph : glyphs) {
        float x = pen + glyph.X * pixelsPerEm;
        // The glyph is drawn for the fraction of its position and stamped at the whole part, so
        // 10.25 becomes 0.25 and 10. Rounding alone would make the gaps between letters uneven.
        GlyphBitmap shape = font.Rasterise(glyph.Id, pixelsPerEm, x - std::floor(x));
        Stamp(picture, shape, FloorToInt(x) + shape.Left, RoundToInt(baseline - glyph.Y * pixelsPerEm) - shape.Top);
        pen += glyph.Advance * pixelsPerEm;
    }
    return picture;
}

}  // namespace

VX_COMPONENT(TextMesh);

Ref<Lettering> Lettering::Load(const AssetFile& file) {
    auto lettering = MakeRef<Lettering>();
    lettering->font = std::make_shared<Font>(file.Path, std::make_shared<Bytes>(ToBytes(file.Read())));
    return lettering;
}

Ref<Texture> Lettering::PictureOf(const std::string& text) {
    // Entries whose picture is gone are dropped at each call, so texts that keep changing do not
    // pile up in the map.
    std::erase_if(pictures, [](const auto& entry) { return !entry.second.IsAlive(); });
    Ref<Texture> picture = pictures[text].Lock();
    if (!picture) pictures[text] = picture = Texture::Create(DrawLine(*font, text));
    return picture;
}

Bounds TextMesh::WorldBounds() const {
    if (Text.empty() || !Font) return {};
    // A guess that needs no shaping: an em for each byte and one more, so 5 bytes at a `Size` of
    // 0.1 make 0.6.
    float widest = std::min(Size * static_cast<float>(Text.size() + 1), MaxWidth);
    return Bounds::FromCenterSize({}, {widest, Size * lineHeight, 0}).Transformed(Owner()->LocalToWorld());
}

void TextMesh::Upload() {
    // `picture` is tested as well, because an empty `Text` equals `pictured` from the start.
    if (!Font || (picture && pictured == Text)) return;
    picture = Font->PictureOf(Text);
    pictured = Text;
}

void TextMesh::Draw(size_t, const Material&, const Viewpoint& view) {
    static const PropertyId mainTexture("_MainTex");
    Upload();
    Ref<Material> own = OwnMaterial();
    own->SetTexture(mainTexture, picture);

    // At a `Size` of 0.1, a picture 640 pixels wide becomes 1 wide. Only the width is limited, so
    // a long text gets narrower but keeps its height.
    Vec2 half =
        glm::min(Vec2(picture->Width(), picture->Height()) * (Size / pixelsPerEm), Vec2(MaxWidth, Infinity)) / 2.0f;
    const Mat4& toWorld = Owner()->LocalToWorld();
    QuadBatch batch(view);
    // The axes come from the object and not from the view, so the text turns and scales with it.
    batch.AddSprite(Owner()->Position(), Vec3(toWorld[0]) * half.x, Vec3(toWorld[1]) * half.y, Color);
    batch.Draw(*own);
}

void TextMesh::OnLoaded() {
    if (!Font || Materials.empty()) throw std::runtime_error("it needs a Font and Materials");
}

}  // namespace vx
