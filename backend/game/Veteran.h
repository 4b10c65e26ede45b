/// The profile from which tests and the driver start when the first hours of the game are not their subject.
#pragma once

namespace vx::backend {

class Player;

/// Does nothing for an account that is one already.
void MakeVeteran(Player& player);

}  // namespace vx::backend
