#include "ui/Extensions.h"

#include <regex>

#include "base/Log.h"
#include "base/Scheduler.h"
#include "base/Text.h"
#include "core/content/AssetManager.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Sprite.h"
#include "engine/gui/widgets/ScrollView.h"
#include "engine/platform/Device.h"
#include "engine/render/Rendering.h"

namespace vx::Extensions {

void SetActiveFast(const Ref<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active) object->SetActive(active);
}

void SetTextValues(const Ref<Text>& text, std::vector<std::string> values) {
    if (!text) return;
    if (!text->TextId().empty()) return text->SetArguments(std::move(values));
    if (values.empty()) Log::Warning("{} was given no text to show", text->Owner()->PathName());
    text->SetText(values.empty() ? "" : std::move(values.front()));
}

void SetPlayerText(const Ref<Text>& text, std::string written) {
    if (!text) return;
    text->SetLiteral(true);
    text->SetText(std::move(written));
}

void SetSprite(const Ref<Image>& image, const AssetData& asset) {
    if (image) image->SetSprite(AssetManager::LoadAsset<Sprite>(asset));
}

void ColorizeGoodNotGood(const Ref<Text>& text, bool good) {
    if (text) text->SetColor(good ? Color::White : Color{1, 0.6f, 0.6f, 1});
}

void SetSaturation(const Ref<Image>& image, bool isUnlocked) {
    SetSaturation(image, isUnlocked ? 1 : 0, isUnlocked ? 1 : 0.5f);
}

void SetSaturation(const Ref<Image>& image, float saturation, float brightness) {
    if (image) image->SetSaturation(saturation, brightness);
}

Ref<SceneObject> Find(const Ref<SceneObject>& root, std::string_view name, int depth) {
    if (auto child = root->Find(name)) return child;
    if (depth != -1 && depth <= 0) return nullptr;
    for (const auto& child : root->Children())
        if (auto found = Find(child, name, depth == -1 ? -1 : depth - 1)) return found;
    return nullptr;
}

std::string RemoveColorString(std::string_view text) {
    static const std::regex colorTag("#([a-fA-F0-9]{6}|[a-fA-F0-9]{3})");
    std::string bare = std::regex_replace(std::string(text), colorTag, "");
    for (const char* mark : {"<color=>", "</color>", "[", "]"}) bare = text::Replace(bare, mark, "");
    return bare;
}

bool MyMathProximately(float x, float y, float precision) {
    return std::abs(x - y) < precision;
}

void CopyToClipboard(const std::string& text) {
    Device::SetClipboard(text);
}

Task<> TypeWriteA(Ref<Text> element, std::string text) {
    Log::Info("TEXT - {}", text);
    for (size_t length = 0; length < text::Utf16Length(text) && element.IsAlive(); ++length) {
        element->SetText(std::string(text::TruncateUtf16(text, length)));
        co_await Delay(20ms);
    }
    if (element.IsAlive()) element->SetText(text);
}

void ScrollTo(const Ref<ScrollView>& view, const Ref<Component>& child, float offsetPercentage, float animDuration) {
    if (!view.IsAlive() || !child.IsAlive()) return;
    const int axis = view->IsHorizontal() ? 0 : 1;
    const float distance = std::abs(offsetPercentage) / 100 * Vec2(Canvas::MaxWidth, Canvas::Height)[axis];
    const float viewLength = std::max(view->GetComponent<GuiRect>()->Size()[axis], 1.0f);
    const auto element = child->GetComponent<GuiRect>();
    // A view that is shorter than the screen still shows the whole element.
    const float lastPlace = std::max(0.5f, 1 - element->Size()[axis] / viewLength);
    view->ScrollTo(*element, std::min(distance / viewLength, lastPlace), animDuration);
}

Rect ScreenSpaceRect(const GuiRect& element) {
    const Rect area = element.WorldRect();
    const Vec2 topLeft = Canvas::Instance()->ToPixels({area.x, area.Max().y});
    const Vec2 size = area.Size() * Canvas::Instance()->PixelsPerUnit();
    return {topLeft.x, Screen::Size().y - topLeft.y, size.x, size.y};
}

bool Overlaps(const GuiRect& a, const GuiRect& b) {
    return a.WorldRect().Overlaps(b.WorldRect());
}

}  // namespace vx::Extensions
