/// Makes the self-signed certificate with which a server on this machine proves its name.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vx::backend {

/// Certificates are made and checked by the real date, never by the game's clock.
using CertificateTime = std::chrono::sys_seconds;

struct Certificate {
    std::string CertificatePem;
    std::string PrivateKeyPem;
};

/// A certificate over a fresh P-256 key. `names` are host names or IP addresses. Throws when OpenSSL refuses.
Certificate MakeSelfSignedCertificate(const std::vector<std::string>& names, CertificateTime notBefore,
                                      CertificateTime notAfter);

/// When the certificate runs out; none when either text is unreadable or the key belongs to another certificate.
std::optional<CertificateTime> GetExpiry(const Certificate& certificate);

}  // namespace vx::backend
