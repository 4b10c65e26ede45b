/// A font file, for shaping and for rasterising. Nothing is hinted, so all metrics are in ems and hold at any size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

namespace vx {

/// The glyphs of the icon font fill a square of one em, of which this much lies above the baseline.
constexpr float IconAscent = 0.875f;

/// Weight and slant added to a font that has neither, so that a fallback matches the text around it.
struct FontSynthesis {
    bool Bold = false;
    bool Italic = false;
};

struct ShapedGlyph {
    uint32_t Id = 0;       ///< 0 when the font lacks the character.
    uint32_t Cluster = 0;  ///< Index of its first character in the shaped text.
    float Advance = 0;
    float X = 0;
    float Y = 0;
};

/// Coverage of one glyph, top row first. Left and Top lead from the pen to the bitmap's corner, y up.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;
    int Top = 0;
    std::vector<uint8_t> Coverage;
};

class Font {
public:
    /// Throws, naming the font, when the bytes are no font file.
    Font(const std::string& name, SharedBytes bytes, FontSynthesis synthesis = {});
    Font(const std::string& name, std::shared_ptr<const Bytes> bytes, FontSynthesis synthesis = {})
        : Font(name, SharedBytes::Of(std::move(bytes)), synthesis) {}
    ~Font();

    /// Supplies the characters that this font lacks.
    std::shared_ptr<const Font> Fallback;

    /// This font or the first fallback that has the character; this font when none has.
    const Font& For(char32_t character) const;
    /// 0 when the font has no such glyph.
    uint32_t GlyphFor(char32_t character) const;
    uint32_t GlyphNamed(std::string_view name) const;

    float CapHeight() const;
    /// The advance of the widest digit.
    float DigitWidth() const;

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    /// `shift` moves the outline to the right by a fraction of a pixel.
    GlyphBitmap Rasterise(uint32_t glyph, float pixelsPerEm, float shift) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace vx
