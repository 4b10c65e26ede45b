/*
 * Issues and checks the receipts of a simulated store, and lists a fixed set of friend ids. Issue
 * writes an order as JSON, signs that exact text with HMAC-SHA256 and nests both as strings in an
 * envelope. Verify unpacks the layers from the outside in and compares signatures before it parses
 * the order. Both read the key from the settings at each call, so a receipt stops verifying once
 * the key changes.
 */
#include "server/protocol/SimulatedServices.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Settings.h"

namespace vx {
namespace {

constexpr size_t OrderIdSize = 16;
constexpr int FriendCount = 12;
constexpr int64_t FirstFriendId = 7'000'000'001;

std::string SignatureOf(std::string_view order) {
    return ToBase64(Crypto::HmacSha256(AsBytes(Settings::Get("StoreSigningKey")), AsBytes(order)));
}

std::string ObjectOf(std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
    JsonWriter out;
    out.BeginObject();
    for (const auto& [name, text] : members) out.Member(name, text);
    out.EndObject();
    return out.Text();
}

}  // namespace

std::string StoreReceipt::Issue(std::string_view productId) {
    const std::string order =
        ObjectOf({{"orderId", ToHex(Crypto::RandomBytes(OrderIdSize))}, {"productId", productId}});
    return ObjectOf({{"Payload", ObjectOf({{"json", order}, {"signature", SignatureOf(order)}})}});
}

std::optional<StoreOrder> StoreReceipt::Verify(std::string_view receipt) {
    try {
        const JsonDocument envelope(receipt);
        const JsonDocument payload(envelope.Root()["Payload"].AsString());
        // The signature covers the order's text byte for byte, so the string is checked as it
        // came. Parsing and rewriting it first could change spacing or escapes and break the
        // match.
        const std::string signedText = payload.Root()["json"].AsString();
        const std::string signature = payload.Root()["signature"].AsString();
        if (!Crypto::SecretsEqual(AsBytes(signature), AsBytes(SignatureOf(signedText)))) return std::nullopt;
        const JsonDocument order(signedText);
        return StoreOrder{order.Root()["orderId"].AsString(), order.Root()["productId"].AsString()};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::vector<std::string> SimulatedFriendIds() {
    std::vector<std::string> ids;
    // The ids run from 7000000001 to 7000000012.
    for (int i = 0; i < FriendCount; ++i) ids.push_back(std::to_string(FirstFriendId + i));
    return ids;
}

}  // namespace vx
