/*
 * Turns requests and responses into HTTP text and back. A request passes through JSON, a field
 * prefix and URL-encoding, a response through JSON and compression, and the decoders undo these
 * steps in reverse. JSON and compression errors leave the body decoders as FormatError, while an
 * unusable authorization header gives an empty optional.
 */
#include "server/protocol/Wire.h"

#include "base/Bytes.h"
#include "base/Text.h"
#include "core/plain/CompressionUtils.h"

namespace vx::Wire {
namespace {

constexpr std::string_view BearerPrefix = "Bearer ";
constexpr std::string_view RequestPrefix = "data=";
/// Many times the largest real answer, a log-in.
constexpr size_t MaxResponseSize = 4 << 20;

}  // namespace

std::string EncodeAuthorization(std::string_view secretHex) {
    return std::string(BearerPrefix).append(secretHex);
}

std::optional<std::string> DecodeAuthorization(std::string_view header) {
    if (!header.starts_with(BearerPrefix)) return std::nullopt;
    const auto secret = FromHex(header.substr(BearerPrefix.size()));
    // SecretSize counts bytes, so the header must carry 64 hexadecimal digits.
    if (!secret || secret->size() != SecretSize) return std::nullopt;
    // Writing the bytes out again gives one secret one spelling, whatever the case of the digits
    // received, so the results can be compared as text.
    return ToHex(*secret);
}

std::string EncodeRequest(const ClientRequest& request) {
    return text::UrlEncode(std::string(RequestPrefix) + ToJson(request));
}

ClientRequest DecodeRequest(std::string_view body) {
    const auto plain = text::UrlDecode(body);
    // The prefix is tested after decoding, because its "=" arrives escaped.
    if (!plain || !plain->starts_with(RequestPrefix)) throw FormatError("The request is not an encoded data field");
    try {
        return FromJson<ClientRequest>(std::string_view(*plain).substr(RequestPrefix.size()), "request");
    } catch (const JsonError& error) {
        throw FormatError(error.what());
    }
}

std::string EncodeResponse(const ServerResponse& response) {
    return std::string(AsText(CompressionUtils::Zip(ToJson(response))));
}

ServerResponse DecodeResponse(std::string_view body) {
    try {
        return FromJson<ServerResponse>(CompressionUtils::Unzip(AsBytes(body), MaxResponseSize), "response");
    } catch (const CompressionError& error) {
        throw FormatError(fmt::format("response: {}", error.what()));
    } catch (const JsonError& error) {
        throw FormatError(error.what());
    }
}

}  // namespace vx::Wire
