/// One line of text that the player types. A click gives it the keyboard; its plate, if any, is selected meanwhile.
#pragma once

#include "base/Event.h"
#include "engine/gui/input/PointerHandler.h"
#include "engine/gui/widgets/Text.h"

namespace vx {

enum class EditKey { Left, Right, Home, End, Backspace, Delete, Enter, Escape };

/// `GetText` and `SetText` read and write it; only what the player does raises its events.
class TextEntry final : public Text, public PointerHandler {
public:
    /// The one that has the keyboard, if any.
    static Ref<TextEntry> Focused();
    bool HasFocus() const { return Focused() == this; }
    void Focus();
    void Blur();

    /// In UTF-16 units; 0 for no limit.
    void SetLimit(int units) { limit = units; }
    /// Plain, or "@Id".
    void SetPlaceholder(std::string value) { placeholder = std::move(value); }

    /// Inserts at the caret as much as the limit allows, leaving out line breaks and other control characters.
    void Type(std::string_view typed);
    void Press(EditKey key);

    Event<const std::string&> OnChanged;
    /// Enter was pressed.
    Event<const std::string&> OnSubmit;
    /// It has lost the keyboard, in whatever way.
    Event<const std::string&> OnEndEdit;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDisable() override { Blur(); }
    std::optional<Vec2> MeasureContent(Vec2 room) override;
    void Draw(Painter& painter) override;

private:
    /// Replaces the characters [from, to) and puts the caret after the new ones.
    void Replace(size_t from, size_t to, std::u32string_view with);
    void MoveCaret(size_t to);
    size_t Caret() const;
    float OffsetOf(size_t character);
    void DrawPlaceholder(Painter& painter, Vec2 corner);

    std::string placeholder;
    int limit = 0;

    /// What Escape goes back to.
    std::string textAtFocus;
    size_t caret = 0;
    double caretMovedAt = 0;
    float scrolled = 0;
    std::string hintText;
    TextBlock hint;
    GlyphCache hintGlyphs;

    BOOST_DESCRIBE_CLASS(TextEntry, (Text), (), (), (placeholder, limit))
};

}  // namespace vx
