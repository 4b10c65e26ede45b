/*
 * Finds the element's rectangle on first use, adding one if needed, and keeps it for later calls.
 */
#include "engine/gui/GuiComponent.h"

#include "engine/gui/GuiRect.h"

namespace vx {

GuiRect& GuiComponent::GetRect() const {
    if (!rect) rect = Owner()->GetOrAddComponent<GuiRect>();
    return *rect;
}

}  // namespace vx
