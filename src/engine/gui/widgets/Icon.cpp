/*
 * Composes a text block holding at most one glyph of the icon font and draws it centred in the
 * component's rectangle. The block is made on first need and then kept. Setting another name
 * replaces the block, the name and the painter's glyph cache together.
 */
#include "engine/gui/widgets/Icon.h"

#include <stdexcept>

#include "engine/gui/GuiRect.h"
#include "engine/gui/Theme.h"
#include "engine/gui/text/Font.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

const TextStyle& IconStyle() {
    static const TextStyle& style = Theme::Instance().GetStyle("icon");
    return style;
}

}  // namespace

VX_COMPONENT(Icon);

TextBlock Icon::Compose(const std::string& name) const {
    const float side = size.value_or(IconStyle().Fitting.Size);
    TextBlock made{side, Vec2(side), 1, false, {}};
    // An empty name still yields a full-sized square, so the icon keeps its room in the layout.
    if (name.empty()) return made;
    const Font& font = *IconStyle().Font;
    const uint32_t id = font.GlyphNamed(name);
    if (id == 0) throw std::invalid_argument("the icon font has no glyph '" + name + "'");
    made.Glyphs.push_back({&font, id, {0, IconAscent * side}, {}});
    return made;
}

const TextBlock& Icon::Block() {
    if (!block) block = Compose(glyph);
    return *block;
}

void Icon::SetGlyph(std::string name) {
    if (name == glyph) return;
    // Composed before anything is assigned: if it throws, the old glyph and block remain.
    block = Compose(name);
    glyph = std::move(name);
    cache.Clear();
}

Color Icon::GetColor() const {
    return color.value_or(IconStyle().Tint);
}

void Icon::Draw(Painter& painter) {
    const Color ink = color ? *color : painter.State.Ink.value_or(IconStyle().Tint);
    // A block of side 40 starts 20 left of the centre and 20 above it.
    painter.DrawText(Block(), GetRect().Inner().Center() + Block().Size * Vec2(-0.5f, 0.5f), ink, cache);
}

}  // namespace vx
