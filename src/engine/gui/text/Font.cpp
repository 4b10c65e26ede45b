/*
 * Loads one font file into two libraries: HarfBuzz finds glyph ids with their advances and
 * offsets, and FreeType draws a glyph id as coverage. Both read the same bytes, so an id from
 * Shape, GlyphFor or GlyphNamed means the same glyph in Rasterise. HarfBuzz answers in font units,
 * which are multiplied by EmsPerUnit on the way out, so pixels come in only with Rasterise. Shape
 * and Rasterise are const, yet work in a buffer and a face that the font keeps, so calls on one
 * font must not overlap.
 */
#include "engine/gui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vx {
namespace {

constexpr float SubpixelsPerPixel = 64;
constexpr FT_Fixed FixedOne = 0x10000;
constexpr float SyntheticSlant = 0.2f;
constexpr float SyntheticWeight = 0.025f;
constexpr float UsualCapHeight = 0.711f;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace

// Members are destroyed from last to first, so their order matters: the FreeType face goes before
// its library, and the bytes, which neither library copies, go last.
struct Font::Faces {
    SharedBytes File;
    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    Owned<FT_FaceRec_, FT_Done_Face> Outlines;
    Owned<hb_font_t, hb_font_destroy> Shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
    FontSynthesis Synthesis;
    float EmsPerUnit = 0;
};

Font::Font(const std::string& name, SharedBytes bytes, FontSynthesis synthesis) : faces(std::make_unique<Faces>()) {
    faces->File = std::move(bytes);
    faces->Synthesis = synthesis;
    const ByteView file = faces->File.View;

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not start");
    faces->Library.reset(library);
    FT_Face outlines = nullptr;
    if (FT_New_Memory_Face(library, file.data(), FT_Long(file.size()), 0, &outlines))
        throw std::runtime_error(name + ": not a font file");
    faces->Outlines.reset(outlines);

    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(AsText(file).data(), unsigned(file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // The font holds a reference to the face and the face one to the blob, so both locals may be
    // released on return.
    faces->Shaper.reset(hb_font_create(face.get()));
    // A new HarfBuzz font is scaled to its units per em, so with 1000 units an advance of 500
    // becomes 0.5 em.
    faces->EmsPerUnit = 1.f / float(hb_face_get_upem(face.get()));
}

// Defined here because the header knows Faces only by name, and deleting it needs the whole type.
Font::~Font() = default;

const Font& Font::For(char32_t character) const {
    for (const Font* font = this; font; font = font->Fallback.get())
        if (font->GlyphFor(character) != 0) return *font;
    return *this;
}

uint32_t Font::GlyphFor(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(faces->Shaper.get(), character, &glyph) ? glyph : 0;
}

uint32_t Font::GlyphNamed(std::string_view name) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_glyph_from_name(faces->Shaper.get(), name.data(), int(name.size()), &glyph) ? glyph : 0;
}

float Font::CapHeight() const {
    hb_position_t height = 0;
    const bool known = hb_ot_metrics_get_position(faces->Shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return known && height > 0 ? float(height) * faces->EmsPerUnit : UsualCapHeight;
}

float Font::DigitWidth() const {
    hb_position_t widest = 0;
    // A digit that the font lacks is measured as glyph 0; the fallbacks are not asked.
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        widest = std::max(widest, hb_font_get_glyph_h_advance(faces->Shaper.get(), GlyphFor(digit)));
    return float(widest) * faces->EmsPerUnit;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    hb_buffer_t* buffer = faces->Buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), 0, -1);
    // Direction and language are set first because the guess fills in only what is still unset,
    // which leaves the script.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    // One glyph a letter lets a caret stand between any two.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(faces->Shaper.get(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float scale = faces->EmsPerUnit;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, float(places[i].x_advance) * scale,
                     float(places[i].x_offset) * scale, float(places[i].y_offset) * scale};
    }
    return glyphs;
}

GlyphBitmap Font::Rasterise(uint32_t glyph, float pixelsPerEm, float shift) const {
    FT_Face face = faces->Outlines.get();
    const float em = pixelsPerEm * SubpixelsPerPixel;
    // At 72 dots per inch a point is a pixel, so 20 pixels per em are passed as 1280; the 0 takes
    // the width from the height.
    if (FT_Set_Char_Size(face, 0, std::lround(em), 72, 72) != 0) return {};
    // The steps below change the outline, so a bitmap stored in the font would be of no use.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    FT_Outline* outline = &face->glyph->outline;
    if (faces->Synthesis.Bold) FT_Outline_Embolden(outline, std::lround(em * SyntheticWeight));
    if (faces->Synthesis.Italic) {
        const FT_Matrix slant{FixedOne, FT_Fixed(SyntheticSlant * FixedOne), 0, FixedOne};
        FT_Outline_Transform(outline, &slant);
    }
    FT_Outline_Translate(outline, std::lround(shift * SubpixelsPerPixel), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{int(source.width), int(source.rows), face->glyph->bitmap_left, face->glyph->bitmap_top, {}};
    bitmap.Coverage.reserve(size_t(source.width) * source.rows);
    for (int row = 0; row < bitmap.Height && bitmap.Width > 0; ++row) {
        // A row in memory may be longer than the glyph is wide, so rows are found by pitch and
        // copied one by one.
        const uint8_t* line = source.buffer + ptrdiff_t(row) * source.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), line, line + bitmap.Width);
    }
    return bitmap;
}

}  // namespace vx
