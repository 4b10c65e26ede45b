/// The standard ciphers and digests that the game uses, and the system's source of secret randomness.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "base/Bytes.h"

namespace vx {

class CryptoError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace Crypto {

inline constexpr size_t AesKeySize = 32;
inline constexpr size_t AesBlockSize = 16;

Bytes RandomBytes(size_t count);

Bytes Md5(ByteView data);
Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);
/// PBKDF2 with HMAC-SHA1.
Bytes Pbkdf2(std::string_view passPhrase, ByteView salt, int iterations, size_t keySize);

/// AES-256 in CBC mode with PKCS7 padding. A wrong key size, IV size or padding throws CryptoError.
Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

/// Compares secrets in a time that does not tell where they differ.
bool SecretsEqual(ByteView a, ByteView b);
/// Zeroes a secret in a way that the compiler cannot leave out.
void Wipe(Bytes& secret);

}  // namespace Crypto
}  // namespace vx
