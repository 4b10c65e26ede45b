/*
 * Gives the driver a temporary data folder and a fixed screen size, language and random seed, then
 * plays script lines and throws the driver's report when one fails.
 */
#include "tests/support/game/TestGame.h"

#include <iostream>

#include "base/CosmeticRandom.h"
#include "engine/platform/Device.h"
#include "engine/render/Rendering.h"

namespace vx::test {

TestGame::TestGame(const std::string& profile) : driver({.DataDir = folder.Path(), .Profile = profile}, std::cout) {
    Files::SetDataFolder(folder.Path());
    Screen::SetSize(1280, 720);
    Device::SetLanguage("en");
    CosmeticRandom::Seed(1);
}

void TestGame::Play(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream report;
    if (!driver.Play(script, "line", report)) throw std::runtime_error(report.str());
}

}  // namespace vx::test
