/// The picture on an arena's card: a view down its road, shaded by the rules of the race's shaders.
#pragma once

#include "tools/bake/mesh/Picture.h"
#include "tools/bake/worlds/design/Layout.h"
#include "tools/bake/worlds/design/Look.h"
#include "tools/bake/worlds/design/Route.h"

namespace vx::bake {

Picture PaintArenaCard(const Look& look, const Layout& layout, const CardView& view);

}  // namespace vx::bake
