/// How requests and responses lie in HTTP, for both sides.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/protocol/ClientRequest.h"
#include "server/protocol/ServerResponse.h"

namespace vx::Wire {

inline constexpr const char* ServerVersionHeader = "ServerVersion";
inline constexpr const char* AuthorizationHeader = "Authorization";

inline constexpr int StatusOk = 200;
inline constexpr int StatusMaintenance = 503;
inline constexpr int StatusInvalidServerVersion = 555;

/// The size in bytes of the secret by which the server knows an installation.
inline constexpr size_t SecretSize = 32;

/// "Bearer " and the secret in hexadecimal.
std::string EncodeAuthorization(std::string_view secretHex);
/// The secret in lower-case hexadecimal; none for any other header value.
std::optional<std::string> DecodeAuthorization(std::string_view header);

/// "data=" and the request's JSON, URL-encoded as a whole, so even the "=" is escaped.
std::string EncodeRequest(const ClientRequest& request);
/// The values are still replaced (see `UndoReplaceParams`) and the checksum is not yet checked. Throws `FormatError`.
ClientRequest DecodeRequest(std::string_view body);

/// GZip of the response's JSON. It is the body itself and is sent without a Content-Encoding.
std::string EncodeResponse(const ServerResponse& response);
/// Throws `FormatError`.
ServerResponse DecodeResponse(std::string_view body);

}  // namespace vx::Wire
