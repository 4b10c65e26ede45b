/*
 * Makes self-signed certificates with fixed times and checks that their expiry can be read only
 * from a complete certificate together with its own key.
 */
#include "backend/tls/Certificate.h"
#include "tests/support/TestSupport.h"

namespace vx::backend {
namespace {

TEST(Certificate, TellsItsExpiryOnlyWithItsOwnKey) {
    const CertificateTime start = std::chrono::sys_days(2026y / 12 / 1);
    const Certificate made = MakeSelfSignedCertificate({"localhost", "127.0.0.1"}, start, start + 720h);
    const Certificate other = MakeSelfSignedCertificate({"localhost"}, start, start + 720h);

    EXPECT_EQ(GetExpiry(made), start + 720h);
    // A foreign key, a cut certificate and an empty pair give no expiry.
    EXPECT_EQ(GetExpiry({made.CertificatePem, other.PrivateKeyPem}), std::nullopt);
    EXPECT_EQ(GetExpiry({made.CertificatePem.substr(0, 100), made.PrivateKeyPem}), std::nullopt);
    EXPECT_EQ(GetExpiry({}), std::nullopt);
}

}  // namespace
}  // namespace vx::backend
