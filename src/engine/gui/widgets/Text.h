/// Shows a text in one of the theme's styles: a plain one, or a translated one that follows the language.
#pragma once

#include <functional>

#include "engine/anim/Animatable.h"
#include "engine/gui/GuiComponent.h"
#include "engine/gui/Look.h"
#include "engine/gui/draw/Painter.h"
#include "engine/gui/layout/Length.h"

namespace vx {

class Text : public GuiComponent, public Tintable {
public:
    /// Plugs in what gives the text for an id, "" for an unknown one. Without it, ids show as they are.
    static void SetTranslator(std::function<std::string(std::string_view id)> translate);
    /// To be called when the language has changed.
    static void Retranslate();
    /// A template's text attribute: translated when it is "@Id", else as it stands.
    static std::string Translated(std::string_view attribute);

    /// What it shows, tags and all.
    std::string GetText() const;
    /// Shows exactly this, even when it begins with an @. The id stays, for a later `SetArguments`.
    void SetText(std::string value);
    /// The id that the template or `SetTextId` gave it, if any.
    const std::string& TextId() const { return id; }
    /// Shows the id's text, with {0}, {1}… filled in.
    void SetTextId(std::string textId, std::vector<std::string> values = {});
    void SetArguments(std::vector<std::string> values) { SetTextId(id, std::move(values)); }

    /// Until it is given one, it takes the ink of the plate that it stands on, or else its style's colour.
    Color GetColor() const override;
    void SetColor(Color value) override { color = value; }
    void ResetColor() { color.reset(); }
    void SetStyle(std::string_view name);
    void SetFontSize(float units);
    /// Shows colour tags as they are, as anything that a player wrote must be.
    void SetLiteral(bool value);

    /// As it reads on the screen: without tags, and in capitals if its style says so.
    std::string ShownText();
    /// The rectangle around its lines, on the canvas.
    Rect ShownBounds();
    /// It does not fit its rectangle, or only by breaking a word.
    bool Overflows();
    bool LacksGlyphs() { return Shaped().LacksGlyphs(); }
    bool LacksTranslation() const { return showsId && Translated("@" + id).empty(); }

    void OnLoaded() override;
    std::optional<Vec2> MeasureContent(Vec2 room) override;
    void Draw(Painter& painter) override;

protected:
    /// The style with this text's own settings on top.
    const TextStyle& Style();
    const ShapedText& Shaped();
    Color InkIn(const PaintState& state);
    /// The text fitted to the element, and the top left corner of that block.
    const TextBlock& Block();
    Vec2 BlockCorner();

private:
    void Changed();
    float Lean() const;

    std::string text;
    std::string id;
    std::vector<std::string> arguments;
    bool showsId = false;
    std::string style = "body";
    std::optional<float> size, minSize, lineHeight;
    std::optional<TextFit> fit;
    std::optional<bool> caps, digits, literal;
    std::optional<Color> color;
    /// Without one, it keeps to the side that its parent's layout puts it on.
    std::optional<Align> align;
    Align valign = Align::Center;

    std::optional<TextStyle> resolved;
    std::optional<ShapedText> shaped;
    std::optional<Vec2> naturalSize;
    TextBlock block;
    /// The room and the lean for which `block` was made.
    std::optional<Vec3> blockFor;
    GlyphCache glyphs;

    BOOST_DESCRIBE_CLASS(Text, (GuiComponent), (), (),
                         (text, id, arguments, showsId, style, size, minSize, lineHeight, fit, caps, digits, literal,
                          color, align, valign))
};

}  // namespace vx
