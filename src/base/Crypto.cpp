/*
 * Wraps OpenSSL so that results come back as byte vectors and failures as CryptoError. The calls
 * that can fail go through Check, and both directions of AES share one routine that differs only
 * by a flag. No state is kept here between calls.
 */
#include "base/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace vx::Crypto {
namespace {

void Check(bool succeeded, const char* problem) {
    if (succeeded) return;
    // An error left in OpenSSL's queue would be blamed on this thread's next TLS call.
    ERR_clear_error();
    throw CryptoError(problem);
}

int Size(ByteView bytes) {
    return static_cast<int>(bytes.size());
}

Bytes Digest(const EVP_MD* kind, ByteView data) {
    // The algorithm sets the size: 16 bytes for MD5, 32 for SHA-256.
    Bytes digest(static_cast<size_t>(EVP_MD_get_size(kind)));
    Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, kind, nullptr) == 1, "Cannot make a digest");
    return digest;
}

Bytes AesCbc(bool encrypt, ByteView key, ByteView iv, ByteView input) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the views hold, so
    // the sizes are checked first.
    Check(key.size() == AesKeySize, "The key is not 32 bytes long");
    Check(iv.size() == AesBlockSize, "The IV is not 16 bytes long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    Check(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) == 1,
          "Cannot set up the cipher");

    // Padding adds 1 to 16 bytes: 15 bytes of input become 16, and 16 become 32. The spare block
    // leaves room for that, and the true length is set at the end.
    Bytes output(input.size() + AesBlockSize);
    int size = 0;
    int finalSize = 0;
    // The final call handles the last block and must write behind what the update wrote. In
    // decryption it also checks the padding, which is where a wrong key usually shows.
    Check(EVP_CipherUpdate(cipher.get(), output.data(), &size, input.data(), Size(input)) == 1 &&
              EVP_CipherFinal_ex(cipher.get(), output.data() + size, &finalSize) == 1,
          "The cipher text is damaged or was made with another key");
    output.resize(static_cast<size_t>(size) + static_cast<size_t>(finalSize));
    return output;
}

}  // namespace

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), Size(bytes)) == 1, "The system's random source failed");
    return bytes;
}

Bytes Md5(ByteView data) {
    return Digest(EVP_md5(), data);
}

Bytes Sha256(ByteView data) {
    return Digest(EVP_sha256(), data);
}

Bytes HmacSha256(ByteView key, ByteView data) {
    Bytes code(static_cast<size_t>(EVP_MD_get_size(EVP_sha256())));
    Check(HMAC(EVP_sha256(), key.data(), Size(key), data.data(), data.size(), code.data(), nullptr) != nullptr,
          "Cannot make an authentication code");
    return code;
}

Bytes Pbkdf2(std::string_view passPhrase, ByteView salt, int iterations, size_t keySize) {
    Bytes key(keySize);
    // The same pass phrase, salt, iteration count and key size give the same key again, so all
    // four must match to reproduce one.
    Check(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Size(AsBytes(passPhrase)), salt.data(), Size(salt), iterations,
                                 Size(key), key.data()) == 1,
          "Cannot derive a key");
    return key;
}

Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    return AesCbc(true, key, iv, plain);
}

Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    return AesCbc(false, key, iv, cipher);
}

bool SecretsEqual(ByteView a, ByteView b) {
    // CRYPTO_memcmp reads the same count from both sides, so the sizes must agree first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void Wipe(Bytes& secret) {
    // Overwrites the contents in place: the vector keeps its size, and copies made earlier are
    // untouched.
    if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
}

}  // namespace vx::Crypto
