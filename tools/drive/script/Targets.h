/// Finds what a script names on the canvas, and acts on it with real input.
#pragma once

#include "engine/gui/GuiRect.h"
#include "engine/platform/Input.h"

namespace vx::drive {

class Driver;

/// The first element that a target such as "Panel/name/name[2]" names, among those that are switched on and not
/// transparent; it may be scrolled out of view. Each name is looked for at any depth, and indexes count from 0.
Ref<GuiRect> FindTarget(std::string_view target);
/// Every such element, in drawing order.
std::vector<Ref<GuiRect>> ShownElements(const Ref<SceneObject>& under = nullptr);
bool IsPanel(const SceneObject& object);
std::vector<Ref<SceneObject>> VisiblePanels();
/// A target for the object: its panel and the names on the way that are not those of plain elements.
std::string TargetOf(const SceneObject& object);
/// The shown texts at and under an object, joined by spaces: as they read, or as they were set.
std::string TextOf(const Ref<SceneObject>& object, bool asShown = true);

/// What a press at the element's centre would hit, if that is not the element, a part of it or what it stands on.
Ref<GuiRect> CoverOf(const GuiRect& element);

/// Points are on the canvas.
void Click(Driver& driver, Vec2 point);
void Drag(Driver& driver, Vec2 from, Vec2 by);
void TurnWheel(Driver& driver, Vec2 point, float notchesOn);
void HoldKey(Driver& driver, Key key, float seconds);

}  // namespace vx::drive
