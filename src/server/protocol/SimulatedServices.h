/// What the stand-ins for the store and the social network agree on with the local server.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// One sale of the simulated store.
struct StoreOrder {
    std::string OrderId;
    std::string ProductId;
};

/// A receipt reads {"Payload":"{\"json\":ORDER,\"signature\":HMAC}"}; the key is the setting "StoreSigningKey".
namespace StoreReceipt {

/// The signed receipt of a new order, whose id no other has.
std::string Issue(std::string_view productId);
/// None for anything but a receipt with the right signature.
std::optional<StoreOrder> Verify(std::string_view receipt);

}  // namespace StoreReceipt

/// The social ids of those players of the local server whom the simulated network lists as friends.
std::vector<std::string> SimulatedFriendIds();

}  // namespace vx
