/// The cars that an arena allows and has unlocked, by power, which the recorded runs are driven in.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vx {
struct ArenaData;
struct VehicleData;
}  // namespace vx

namespace vx::bake::recordings {

class ArenaCars {
public:
    static constexpr int MostStatLevel = 9;

    /// Throws when no car may enter.
    explicit ArenaCars(const ArenaData& arena);

    size_t Count() const { return cars.size(); }
    const VehicleData& operator[](size_t car) const { return *cars[car]; }

    /// The first that the practised paces drive: the humblest of the last few that the arena unlocked, which a
    /// newcomer would bring.
    size_t FirstOfNewest() const { return firstOfNewest; }
    float PowerOf(size_t car, int level) const;
    /// The car and level, among those from car `lowest` to `highest`, whose power is nearest to `wanted`.
    std::pair<size_t, int> NearestPower(float wanted, size_t lowest, size_t highest) const;

private:
    std::vector<const VehicleData*> cars;
    size_t firstOfNewest;
};

}  // namespace vx::bake::recordings
