/*
 * Fetches the receipt token from the settings on each call.
 */
#include "data/shared/ReceiptData.h"

#include "base/Settings.h"

namespace vx {

std::string ReceiptData::BuildToken() {
    return Settings::Get("ReceiptToken");
}

}  // namespace vx
