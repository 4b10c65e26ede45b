/// Lists of integers as records, for where a list travels as {"Items":[...]}.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

namespace vx {

struct IntList {
    std::vector<int32_t> Items;
};
BOOST_DESCRIBE_STRUCT(IntList, (), (Items))

struct UIntList {
    std::vector<uint32_t> Items;
};
BOOST_DESCRIBE_STRUCT(UIntList, (), (Items))

}  // namespace vx
