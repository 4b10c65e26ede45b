/// The store purchases that are paid for and that the server has not yet answered. They lie in the enciphered
/// preferences, so that neither a lost connection nor the end of the process loses one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/shared/ReceiptData.h"
#include "server/protocol/ServerCmd.h"

namespace vx {

struct KeptPurchase {
    int64_t UserId = 0;
    ServerCmd Cmd = ServerCmd::user_buyIAP;
    std::vector<std::string> Arguments;  ///< Those before the receipt.
    ReceiptData Receipt;
};
BOOST_DESCRIBE_STRUCT(KeptPurchase, (), (UserId, Cmd, Arguments, Receipt))

/// A purchase is known by the store's receipt text.
namespace KeptPurchases {

/// The oldest first.
std::vector<KeptPurchase> Load();
void Keep(const KeptPurchase& purchase);
void Forget(const KeptPurchase& purchase);

}  // namespace KeptPurchases
}  // namespace vx
