/// The log's lines that tell how far a start has come. The bench times them.
#pragma once

namespace vx::Milestones {

constexpr const char* FirstFrame = "The first frame is on the screen";
constexpr const char* MainMenu = "The main menu is on the screen";

}  // namespace vx::Milestones
