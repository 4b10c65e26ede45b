/// The parameters with which the line `show` opens a panel. Each area keeps its own in tools/drive/samples.
#pragma once

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/ParamList.h"
#include "tools/drive/game/DrivenGame.h"

namespace vx::drive {

/// `{"UIFoo", [] { return ParamList{…}; }}`; a panel without parameters needs none. "UIFoo empty" is a further state,
/// for `show UIFoo empty`. The function may take the `Driver&` to prepare the game, or to open the panel its own way.
struct RegisterSample {
    RegisterSample(const std::string& name, Delegate<ParamList(Driver&)> make);
};

/// The classes of all panels, by name.
std::vector<std::string> PanelClasses();
/// Those, and every further state that has a sample.
std::vector<std::string> SampleNames();

}  // namespace vx::drive
