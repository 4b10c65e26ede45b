#include "core/plain/CryptoService.h"

#include "base/Crypto.h"
#include "base/Text.h"

namespace vx {
namespace {

constexpr int KeyIterations = 1000;
constexpr size_t LengthSize = 4;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
/// Sets the check values' key apart from the cipher's.
constexpr std::string_view CheckKeyPurpose = "check value";
/// Of the digest's 32; no change is found by chance with more than one chance in 2^128.
constexpr size_t CheckValueSize = 16;

void Require(bool isPresent, const char* argument) {
    if (!isPresent) throw std::invalid_argument(std::string("Missing argument: ") + argument);
}

}  // namespace

CryptoService::~CryptoService() {
    Crypto::Wipe(key);
    Crypto::Wipe(checkKey);
}

void CryptoService::Init(ByteView salt, std::string_view sharedSecret) {
    Crypto::Wipe(key);
    Crypto::Wipe(checkKey);
    key = sharedSecret.empty() ? Bytes{} : Crypto::Pbkdf2(sharedSecret, salt, KeyIterations, Crypto::AesKeySize);
    checkKey = key.empty() ? Bytes{} : Crypto::HmacSha256(key, AsBytes(CheckKeyPurpose));
}

Bytes CryptoService::EncryptStringAESToBytes(std::string_view plainText) const {
    Require(!plainText.empty(), "plainText");
    const Bytes iv = Crypto::RandomBytes(Crypto::AesBlockSize);
    const Bytes cipher = Crypto::AesCbcEncrypt(Key(), iv, AsBytes(plainText));

    Bytes value{Crypto::AesBlockSize, 0, 0, 0};
    value.insert(value.end(), iv.begin(), iv.end());
    value.insert(value.end(), cipher.begin(), cipher.end());
    return value;
}

std::string CryptoService::EncryptStringAES(std::string_view plainText) const {
    return ConvertBytesToString(EncryptStringAESToBytes(plainText));
}

std::string CryptoService::DecryptBytesAES(ByteView bytes) const {
    const Bytes& cipherKey = Key();
    const ByteView iv = ReadByteArray(bytes);
    const Bytes plain = Crypto::AesCbcDecrypt(cipherKey, iv, bytes);
    const std::string_view plainText = AsText(plain);
    return text::RepairUtf8(plainText.substr(plainText.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
}

std::string CryptoService::DecryptStringAES(std::string_view cipherText) const {
    Require(!cipherText.empty(), "cipherText");
    return DecryptBytesAES(ConvertStringToBytes(cipherText));
}

std::string CryptoService::DecryptStringAES(std::string_view cipherText, std::string_view checkValue) const {
    if (!Crypto::SecretsEqual(AsBytes(checkValue), AsBytes(CheckValueOf(cipherText))))
        throw CryptoError("The enciphered value does not match its check value");
    return DecryptStringAES(cipherText);
}

std::string CryptoService::CheckValueOf(std::string_view cipherText) const {
    Key();
    const Bytes digest = Crypto::HmacSha256(checkKey, AsBytes(cipherText));
    return ToBase64(ByteView(digest).first(CheckValueSize));
}

ByteView CryptoService::ReadByteArray(ByteView& stream) {
    if (stream.size() < LengthSize) throw CryptoError("Stream did not contain properly formatted byte array");
    size_t length = 0;
    for (size_t i = 0; i < LengthSize; ++i) length |= size_t{stream[i]} << (8 * i);
    if (length > stream.size() - LengthSize) throw CryptoError("Did not read byte array properly");

    const ByteView array = stream.subspan(LengthSize, length);
    stream = stream.subspan(LengthSize + length);
    return array;
}

std::string CryptoService::ConvertBytesToString(ByteView bytes) {
    return ToBase64(bytes);
}

Bytes CryptoService::ConvertStringToBytes(std::string_view base64) {
    auto bytes = FromBase64(base64);
    if (!bytes) throw CryptoError("The enciphered value is not Base64");
    return *std::move(bytes);
}

const Bytes& CryptoService::Key() const {
    Require(!key.empty(), "_sharedSecret");
    return key;
}

}  // namespace vx
