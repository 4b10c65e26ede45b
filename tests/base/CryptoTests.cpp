/*
 * Checks the digests against published test vectors and the comparison of secrets against near
 * misses.
 */
#include "base/Crypto.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

TEST(Crypto, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Crypto::Sha256(AsBytes("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Crypto::HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, ASecretDoesNotEqualItsBeginning) {
    EXPECT_TRUE(Crypto::SecretsEqual(AsBytes("token"), AsBytes("token")));
    // Nothing at all, a true beginning, and a guess of equal length that differs in its last
    // letter.
    for (const char* guess : {"", "tok", "tokem"}) EXPECT_FALSE(Crypto::SecretsEqual(AsBytes(guess), AsBytes("token")));
}

}  // namespace
}  // namespace vx
