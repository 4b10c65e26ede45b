/*
 * Builds text seeds and smooth noise from Hash, so results depend only on the arguments; Fractal
 * sums Noise at doubling detail.
 */
#include "tools/bake/worlds/Noise.h"

namespace vx::bake {

int SeedOf(std::string_view name) {
    int seed = 0;
    for (char letter : name) seed = SeedOf(Hash(seed, letter));
    return seed;
}

float Noise(Vec2 at, glm::ivec2 period) {
    const Vec2 cell = floor(at);
    // Adding the period and taking the remainder again lifts negative cells: with a period of 4,
    // cell -1 becomes 3.
    const glm::ivec2 low = (glm::ivec2(cell) % period + period) % period;
    const glm::ivec2 high(low.x + 1 == period.x ? 0 : low.x + 1, low.y + 1 == period.y ? 0 : low.y + 1);
    const float x = Ramp(0, 1, at.x - cell.x);
    return mix(mix(Hash(low.x, low.y), Hash(high.x, low.y), x), mix(Hash(low.x, high.y), Hash(high.x, high.y), x),
               Ramp(0, 1, at.y - cell.y));
}

float Fractal(Vec2 at, int octaves, glm::ivec2 period) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * Noise(at, period);
        total += weight;
        weight /= 2;
        at = at * 2.f + Vec2(17, 31);
        // Doubles along with the position, so the octaves keep repeating together.
        period *= 2;
    }
    return sum / total;
}

}  // namespace vx::bake
