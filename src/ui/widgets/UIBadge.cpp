/*
 * Names UIBadge to the component system; its methods are inline.
 */
#include "ui/widgets/UIBadge.h"

#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UIBadge);

}  // namespace vx
