/// `autopilot on [SKILL]` and `autopilot off`: drives with the keys, as a fair player would.

#include <map>
#include <optional>

#include "base/Clock.h"
#include "engine/platform/Input.h"
#include "race/autopilot/Autopilot.h"
#include "tools/drive/script/Driver.h"

namespace vx::drive {
namespace {

constexpr float DefaultSkill = 0.9f;

std::optional<Autopilot> pilot;
const Driver* drivenBy = nullptr;
std::map<Key, bool> heldKeys;

void Hold(Key key, bool down) {
    // Only a change is pushed: exchange stores the new state and returns the old. A key not seen
    // before counts as up, so releasing it pushes nothing.
    if (std::exchange(heldKeys[key], down) != down) Input::PushKey(key, down);
}

void PressKeys() {
    // Without a pilot the default controls still go through Hold, which releases a held key that
    // they leave unpressed.
    const auto controls = pilot ? pilot->Decide(drivenBy->FrameTime() * Clock::TimeScale()) : Autopilot::Controls();
    Hold(Key::Left, controls.Side < 0);
    Hold(Key::Right, controls.Side > 0);
    Hold(Key::Up, controls.Gas);
    Hold(Key::Down, controls.Brake);
    Hold(Key::Space, controls.Nitro);
}

const RegisterLine line("autopilot", [](Driver& driver, Words& words) {
    pilot.reset();
    drivenBy = &driver;
    // The skill is read only after a switch that is on.
    if (words.Switch()) pilot.emplace(words.NumberOr(DefaultSkill), driver.GetOptions().Seed);
    driver.OnFrame.Add(&PressKeys);
});

}  // namespace
}  // namespace vx::drive
