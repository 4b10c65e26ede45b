#pragma once

#include "base/Enum.h"

namespace vx {

VX_ENUM(CarType, Car = 0, BigCar = 1, Barrier = 2, Police = 3);

/// A traffic model: its kind, and its index among the world's models of that kind.
struct CarID {
    int Hash() const { return IDX + ToInt(CarType) * 1000; }

    vx::CarType CarType = vx::CarType::Car;
    int IDX = 0;
};

}  // namespace vx
