/// The store's receipt, as it is sent to the server with a purchase.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "base/Enum.h"

namespace vx {

VX_ENUM(Platform, iOS = 0, Android = 1);

struct ReceiptData {
    Platform platform = Platform::iOS;
    std::string receipt;
    std::string token = BuildToken();
    std::string productID;

    /// The fixed text, a setting of the build, that every new record carries.
    static std::string BuildToken();
};
BOOST_DESCRIBE_STRUCT(ReceiptData, (), (platform, receipt, token, productID))

}  // namespace vx
