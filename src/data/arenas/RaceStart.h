/// Where the cars stand when a race starts, which the race sets up and the server checks recorded runs against.
#pragma once

namespace vx::RaceStart {

/// From the start of the road to the grid, in metres.
inline constexpr float GridDistance = 200;
/// Every car rolls at this many metres a second during the intro, until the countdown ends.
inline constexpr float IntroSpeed = 25;
/// The countdown lasts this many seconds more than there are opponents.
inline constexpr int CountdownBeyondOpponents = 5;

}  // namespace vx::RaceStart
