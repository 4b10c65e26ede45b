/// Shows a glyph of the icon font, by its name.
#pragma once

#include "engine/anim/Animatable.h"
#include "engine/gui/GuiComponent.h"
#include "engine/gui/draw/Painter.h"
#include "engine/gui/text/TextLayout.h"

namespace vx {

class Icon final : public GuiComponent, public Tintable {
public:
    const std::string& Glyph() const { return glyph; }
    /// Throws for a name that the font lacks; an empty one shows nothing.
    void SetGlyph(std::string name);

    /// Until it is given one, it takes the ink of the plate that it stands on.
    Color GetColor() const override;
    void SetColor(Color value) override { color = value; }
    void ResetColor() { color.reset(); }

    void OnLoaded() override { Block(); }
    std::optional<Vec2> MeasureContent(Vec2 /*room*/) override { return Block().Size; }
    void Draw(Painter& painter) override;

private:
    TextBlock Compose(const std::string& name) const;
    const TextBlock& Block();

    std::string glyph;
    std::optional<float> size;
    std::optional<Color> color;

    std::optional<TextBlock> block;
    GlyphCache cache;

    BOOST_DESCRIBE_CLASS(Icon, (GuiComponent), (), (), (glyph, size, color))
};

}  // namespace vx
