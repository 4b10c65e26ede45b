/*
 * Builds a self-signed certificate in memory with OpenSSL, and reads a stored one back to learn
 * its expiry. The helpers each fill in a part of one X509 object, and signing comes last because
 * the signature covers what was set before it. A failed step while making throws through Check,
 * whereas a failed read gives an empty result.
 */
#include "backend/tls/Certificate.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace vx::backend {
namespace {

// The free function is part of the type, so no deleter is stored, and it is not called on null.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using OwnedBio = Owned<BIO, BIO_free>;
using OwnedKey = Owned<EVP_PKEY, EVP_PKEY_free>;
using OwnedX509 = Owned<X509, X509_free>;

void Check(bool succeeded, std::string_view what) {
    if (succeeded) return;
    // Takes the oldest error off this thread's queue. An empty queue gives code 0, which has no
    // reason text.
    const char* reason = ERR_reason_error_string(ERR_get_error());
    throw std::runtime_error(fmt::format("Cannot make a certificate ({}): {}", what, reason ? reason : "unknown"));
}

bool IsAddress(const std::string& name) {
    in6_addr address{};
    return inet_pton(AF_INET, name.c_str(), &address) == 1 || inet_pton(AF_INET6, name.c_str(), &address) == 1;
}

std::string AlternativeNames(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", IsAddress(name) ? "IP" : "DNS", name);
    return text;
}

void AddExtension(X509& certificate, int id, const std::string& value) {
    X509V3_CTX context{};
    // The certificate stands as both issuer and subject. The value "hash" is computed from the
    // subject's public key, so the key must be set before.
    X509V3_set_ctx(&context, &certificate, &certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()));
    Check(extension && X509_add_ext(&certificate, extension.get(), -1), value);
}

void SetRandomSerial(X509& certificate) {
    const Owned<BIGNUM, BN_free> serial(BN_new());
    // 127 bits with the top one set make a positive number of exactly sixteen bytes, with no sign
    // byte in front.
    Check(serial && BN_rand(serial.get(), 127, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) &&
              BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(&certificate)),
          "serial number");
}

void SetOwnIssuer(X509& certificate) {
    static constexpr unsigned char commonName[] = "Vexmoor local server";
    X509_NAME* subject = X509_get_subject_name(&certificate);
    // The subject is changed in place but the issuer is a copy of it, so the name must be added
    // first.
    Check(X509_NAME_add_entry_by_NID(subject, NID_commonName, MBSTRING_UTF8, commonName, -1, -1, 0) &&
              X509_set_issuer_name(&certificate, subject),
          "subject");
}

std::string WritePem(auto write) {
    const OwnedBio memory(BIO_new(BIO_s_mem()));
    Check(memory && write(memory.get()), "PEM text");
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    // The bytes belong to the BIO and are copied before it is freed.
    return {data, static_cast<size_t>(size)};
}

OwnedBio ReaderOf(const std::string& text) {
    // The BIO reads the text in place, so the text must outlive it.
    return OwnedBio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

}  // namespace

Certificate MakeSelfSignedCertificate(const std::vector<std::string>& names, CertificateTime notBefore,
                                      CertificateTime notAfter) {
    const OwnedKey key(EVP_EC_gen("P-256"));
    const OwnedX509 made(X509_new());
    Check(key && made && X509_set_version(made.get(), X509_VERSION_3) && X509_set_pubkey(made.get(), key.get()), "key");
    Check(ASN1_TIME_set(X509_getm_notBefore(made.get()), notBefore.time_since_epoch().count()) &&
              ASN1_TIME_set(X509_getm_notAfter(made.get()), notAfter.time_since_epoch().count()),
          "dates");
    SetRandomSerial(*made);
    SetOwnIssuer(*made);
    AddExtension(*made, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(*made, NID_ext_key_usage, "serverAuth");
    AddExtension(*made, NID_subject_key_identifier, "hash");
    AddExtension(*made, NID_subject_alt_name, AlternativeNames(names));
    Check(X509_sign(made.get(), key.get(), EVP_sha256()) > 0, "signature");

    return {
        .CertificatePem = WritePem([&](BIO* out) { return PEM_write_bio_X509(out, made.get()); }),
        .PrivateKeyPem = WritePem(
            [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
    };
}

std::optional<CertificateTime> GetExpiry(const Certificate& certificate) {
    // Without a pass phrase of our own, OpenSSL would ask the terminal for one when it meets an enciphered key.
    char noPassPhrase[] = "";
    const OwnedX509 read(PEM_read_bio_X509(ReaderOf(certificate.CertificatePem).get(), nullptr, nullptr, noPassPhrase));
    const OwnedKey key(
        PEM_read_bio_PrivateKey(ReaderOf(certificate.PrivateKeyPem).get(), nullptr, nullptr, noPassPhrase));
    std::tm end{};
    if (!read || !key || !X509_check_private_key(read.get(), key.get()) ||
        !ASN1_TIME_to_tm(X509_get0_notAfter(read.get()), &end)) {
        // Errors left in the queue would be reported by a later Check as its own reason.
        ERR_clear_error();
        return std::nullopt;
    }
    // The broken-down time is in UTC, which mktime would take for local time.
    return CertificateTime(std::chrono::seconds(timegm(&end)));
}

}  // namespace vx::backend
