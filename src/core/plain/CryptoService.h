/// Enciphers short texts for the preference store, so that they cannot be read or edited as they stand.
/// A value is the IV's length (32 bits, little-endian), the IV and the AES-256-CBC cipher text, as Base64. The cipher
/// cannot tell a changed value from a true one, so each has a check value that is kept beside it.
#pragma once

#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace vx {

/// An empty text or pass phrase throws std::invalid_argument; a damaged value throws CryptoError.
class CryptoService {
public:
    CryptoService() = default;
    CryptoService(const CryptoService&) = delete;
    CryptoService& operator=(const CryptoService&) = delete;
    ~CryptoService();

    void Init(ByteView salt, std::string_view sharedSecret);

    Bytes EncryptStringAESToBytes(std::string_view plainText) const;
    std::string EncryptStringAES(std::string_view plainText) const;
    std::string DecryptBytesAES(ByteView bytes) const;
    std::string DecryptStringAES(std::string_view cipherText) const;
    /// The same, after making sure that the text is the one that the check value was made for.
    std::string DecryptStringAES(std::string_view cipherText, std::string_view checkValue) const;

    /// A keyed digest of the stored text, in Base64. Without the key, nobody can make the one that a changed text
    /// needs.
    std::string CheckValueOf(std::string_view cipherText) const;

    /// Takes a length and that many bytes off the front of the stream.
    static ByteView ReadByteArray(ByteView& stream);
    static std::string ConvertBytesToString(ByteView bytes);
    static Bytes ConvertStringToBytes(std::string_view base64);

private:
    const Bytes& Key() const;

    Bytes key;
    Bytes checkKey;
};

}  // namespace vx
