/*
 * Shows either a plain string or a translation id filled with arguments; `showsId` tells which.
 * Drawing goes through cached steps: the style is resolved, the text shaped, and the shaped text
 * fitted to the rectangle. Changed drops everything after the style and invalidates the layout, so
 * setters that affect the style must reset `resolved` as well.
 */
#include "engine/gui/widgets/Text.h"

#include "base/Text.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Theme.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

std::function<std::string(std::string_view)>& Translator() {
    // The attribute leaves out destruction at exit, so the function stays usable while other
    // statics are destroyed.
    [[clang::no_destroy]] static std::function<std::string(std::string_view)> translator;
    return translator;
}

std::string Translation(std::string_view id) {
    // Without a translator the id itself is shown.
    return Translator() ? Translator()(id) : std::string(id);
}

}  // namespace

VX_COMPONENT(Text);

void Text::SetTranslator(std::function<std::string(std::string_view)> translate) {
    Translator() = std::move(translate);
    Retranslate();
}

void Text::Retranslate() {
    // Ids are translated anew in GetText, so dropping the shaped text is enough to change the
    // language.
    if (const Ref<Canvas> canvas = Canvas::Existing())
        for (const Ref<Text>& each : canvas->Root()->GetComponentsInChildren<Text>(true)) each->Changed();
}

std::string Text::Translated(std::string_view attribute) {
    return attribute.starts_with('@') ? Translation(attribute.substr(1)) : std::string(attribute);
}

void Text::OnLoaded() {
    Style();
    // A loaded "@menu.play" becomes the id "menu.play" with an empty text, which the next line
    // then recognises.
    if (text.starts_with('@')) id = std::exchange(text, {}).substr(1);
    showsId = text.empty() && !id.empty();
}

std::string Text::GetText() const {
    return showsId ? vx::text::Fill(Translation(id), arguments) : text;
}

void Text::SetText(std::string value) {
    // While an id is shown, `text` is empty, so comparing alone would ignore a call that sets an
    // empty string.
    if (!showsId && value == text) return;
    text = std::move(value);
    showsId = false;
    Changed();
}

void Text::SetTextId(std::string textId, std::vector<std::string> values) {
    if (showsId && textId == id && values == arguments) return;
    id = std::move(textId);
    arguments = std::move(values);
    text.clear();
    showsId = !id.empty();
    Changed();
}

Color Text::GetColor() const {
    return color.value_or(Theme::Instance().GetStyle(style).Tint);
}

void Text::SetStyle(std::string_view name) {
    Theme::Instance().GetStyle(name);
    style = name;
    resolved.reset();
    Changed();
}

void Text::SetFontSize(float units) {
    size = units;
    resolved.reset();
    Changed();
}

void Text::SetLiteral(bool value) {
    literal = value;
    resolved.reset();
    Changed();
}

void Text::Changed() {
    shaped.reset();
    naturalSize.reset();
    // The old block stays, but without its key the next Block call fits it again.
    blockFor.reset();
    if (IsAlive()) GetRect().Invalidate();
}

const TextStyle& Text::Style() {
    if (resolved) return *resolved;
    // A copy, so that this text's overrides leave the theme's style alone.
    TextStyle& own = resolved.emplace(Theme::Instance().GetStyle(style));
    own.Fitting = {std::max(size.value_or(own.Fitting.Size), 1.f), std::max(minSize.value_or(own.Fitting.MinSize), 1.f),
                   lineHeight.value_or(own.Fitting.LineHeight), fit.value_or(own.Fitting.Fit)};
    // Literal is the opposite of markup, and the two negations let an unset value fall back to the
    // style's own markup setting.
    own.Shaping = {caps.value_or(own.Shaping.Capitals), !literal.value_or(!own.Shaping.Markup),
                   digits.value_or(own.Shaping.FixedDigits)};
    return own;
}

const ShapedText& Text::Shaped() {
    if (!shaped) shaped.emplace(GetText(), *Style().Font, Style().Shaping);
    return *shaped;
}

std::optional<Vec2> Text::MeasureContent(Vec2 room) {
    // The unlimited size doesn't depend on the room, so it is measured once per change and answers
    // directly whenever the width suffices.
    if (!naturalSize) naturalSize = Shaped().Fit(Style().Fitting, Vec2(Infinity)).Size;
    if (naturalSize->x <= room.x) return naturalSize;
    const TextBlock fitted = Shaped().Fit(Style().Fitting, room);
    // A text that had to give way keeps all its room, so that it gives way no further, and its line its height.
    return Vec2(room.x, fitted.Lines == 1 ? naturalSize->y : fitted.Size.y);
}

float Text::Lean() const {
    return align ? ShareBefore(*align) : GetRect().Lean();
}

const TextBlock& Text::Block() {
    // Size and lean together form the cache's key; z carries the lean. Glyphs cached for the old
    // block are cleared with it.
    const Vec3 wanted(GetRect().Inner().Size(), Lean());
    if (blockFor != wanted) {
        blockFor = wanted;
        block = Shaped().Fit(Style().Fitting, wanted, wanted.z);
        glyphs.Clear();
    }
    return block;
}

Vec2 Text::BlockCorner() {
    const Rect inner = GetRect().Inner();
    const Vec2 spare = inner.Size() - Block().Size;
    // The upper left corner. With a height of 100 and a block of 40, a share of 0.5 puts the top
    // 30 below the rectangle's top. Spare room turns negative for a block that is too large, which
    // then sticks out by the same shares.
    return {inner.x + spare.x * Lean(), inner.y + inner.height - spare.y * ShareBefore(valign)};
}

Color Text::InkIn(const PaintState& state) {
    // The text's own colour wins, then the ink passed down in the paint state, then the style's
    // tint. GetColor has no paint state and skips the middle one.
    return color ? *color : state.Ink.value_or(Style().Tint);
}

void Text::Draw(Painter& painter) {
    painter.DrawText(Block(), BlockCorner(), InkIn(painter.State), glyphs);
}

std::string Text::ShownText() {
    return Shaped().Plain();
}

Rect Text::ShownBounds() {
    // The rectangle may be out of date after a change, and the block is fitted to it.
    Canvas::UpdateLayout();
    const Vec2 corner = BlockCorner();
    const Vec2 a = Owner()->TransformPoint(Vec3(corner, 0));
    // The block hangs down from its corner, hence the -1. The minimum and maximum put the corners
    // in order even if the transform mirrors them.
    const Vec2 b = Owner()->TransformPoint(Vec3(corner + Block().Size * Vec2(1, -1), 0));
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

bool Text::Overflows() {
    Canvas::UpdateLayout();
    constexpr float Tolerance = 1;
    const TextBlock& fitted = Block();
    // Capitals leave some of their line free, so a single line may stand in a lower rectangle.
    const float height = fitted.Lines > 1 ? fitted.Size.y : fitted.FontSize * 0.75f;
    // An empty text doesn't overflow. Otherwise a split word is enough, or exceeding the inner
    // width or the outer height by more than 1; a single line at size 40 counts as 30 high.
    return fitted.Lines > 0 && (fitted.SplitsWord || fitted.Size.x > GetRect().Inner().width + Tolerance ||
                                height > GetRect().Area().height + Tolerance);
}

}  // namespace vx
