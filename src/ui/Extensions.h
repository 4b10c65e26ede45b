/// The small operations on elements that every widget and screen uses. All of them pass over a missing element.
#pragma once

#include <fmt/format.h>

#include "base/Delegate.h"
#include "base/Task.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/widgets/Image.h"
#include "engine/gui/widgets/Text.h"

namespace vx {

class ScrollView;
struct AssetData;

namespace Extensions {

void SetActiveFast(const Ref<SceneObject>& object, bool active);
template <std::derived_from<Component> T>
void SetActiveFast(const Ref<T>& component, bool active) {
    if (component) SetActiveFast(component->Owner(), active);
}

void SetTextValues(const Ref<Text>& text, std::vector<std::string> values);

/// The values fill the {0}, {1}… of a text whose template gives it an id, now and after every change of language.
/// Any other text shows the first value.
template <class... Values>
void SetText(const Ref<Text>& text, const Values&... values) {
    SetTextValues(text, {fmt::to_string(values)...});
}

/// Shows what a player wrote exactly as it is, colour tags and all.
void SetPlayerText(const Ref<Text>& text, std::string written);

/// Shows the picture that a balance record points at, or nothing when that cannot be loaded.
void SetSprite(const Ref<Image>& image, const AssetData& asset);

void ColorizeGoodNotGood(const Ref<Text>& text, bool good);
/// Greys and darkens the picture of something locked.
void SetSaturation(const Ref<Image>& image, bool isUnlocked);
void SetSaturation(const Ref<Image>& image, float saturation, float brightness);

/// Among the children, then so many levels further down; a depth of -1 has no limit.
Ref<SceneObject> Find(const Ref<SceneObject>& root, std::string_view name, int depth);
std::string RemoveColorString(std::string_view text);
bool MyMathProximately(float x, float y, float precision);
void CopyToClipboard(const std::string& text);
/// Shows one more character every 20 ms.
Task<> TypeWriteA(Ref<Text> element, std::string text);

/// Scrolls, as far as the range allows, until the child stands that many percent of the design's screen from the
/// view's start.
void ScrollTo(const Ref<ScrollView>& view, const Ref<Component>& child, float offsetPercentage, float animDuration);

/// In the window's pixels, from the top left.
Rect ScreenSpaceRect(const GuiRect& element);
/// Touching edges do not overlap.
bool Overlaps(const GuiRect& a, const GuiRect& b);

}  // namespace Extensions
}  // namespace vx
