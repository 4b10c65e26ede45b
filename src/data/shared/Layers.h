/// Fixed layer numbers of scene objects.
#pragma once

namespace vx::Layers {

// Gives each kind of scene object its layer number as a compile-time constant. The numbers are
// distinct and lie between 5 and 21, so each also fits as a bit position in a 32-bit mask.
inline constexpr int UI = 5;
inline constexpr int Obstacle = 8;
inline constexpr int Enemy = 9;
inline constexpr int Bullet = 10;
inline constexpr int Player = 11;
inline constexpr int Gate = 12;
inline constexpr int Hole = 13;
inline constexpr int Wall = 14;
inline constexpr int EnemyFly = 15;
inline constexpr int Pickup = 16;
inline constexpr int BulletCatcher = 17;
inline constexpr int Aura = 18;
inline constexpr int SlowField = 19;
inline constexpr int Shield = 20;
inline constexpr int BulletCollider = 21;

}  // namespace vx::Layers
