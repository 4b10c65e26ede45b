/*
 * Reuses the stored certificate while its dates allow, and otherwise writes a new pair over it.
 */
#include "backend/web/ServerCertificate.h"

#include "backend/tls/Certificate.h"

namespace vx::backend {
namespace {

constexpr std::chrono::days Lifetime{365};
constexpr std::chrono::days RenewalMargin{60};
/// The system's clock may be set back while the certificate is in use.
constexpr std::chrono::days Backdating{30};

}  // namespace

CertificateFiles ProvideCertificate(const Path& folder) {
    const CertificateFiles files{folder / "certificate.pem", folder / "key.pem"};
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const auto expiry = GetExpiry({Files::ReadTextIfPresent(files.Certificate).value_or(""),
                                   Files::ReadTextIfPresent(files.PrivateKey).value_or("")});
    // A certificate is replaced from 305 days after its making, or when the clock stands before
    // its start, 395 days before expiry.
    if (expiry && now < *expiry - RenewalMargin && now > *expiry - Lifetime - Backdating) return files;

    const Certificate fresh = MakeSelfSignedCertificate({"localhost", "127.0.0.1"}, now - Backdating, now + Lifetime);
    // If the second write fails, the new key does not match the old certificate, so the next call
    // makes another pair.
    Files::Write(files.PrivateKey, fresh.PrivateKeyPem, Files::Access::OwnerOnly);
    Files::Write(files.Certificate, fresh.CertificatePem);
    return files;
}

}  // namespace vx::backend
