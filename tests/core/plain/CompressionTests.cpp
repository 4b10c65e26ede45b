/*
 * Checks gzip packing in both directions against the gzip command, the refusal of damaged or
 * oversized input, and fixed results of the hash functions.
 */
#include "base/Files.h"
#include "core/plain/CompressionUtils.h"
#include "core/plain/HashUtils.h"
#include "tests/support/Shell.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using CompressionUtils::Unzip;
using CompressionUtils::Zip;

TEST(Compression, AgreesWithTheGzipCommand) {
    const test::TempDir folder;
    const std::string file = folder / "reply.gz";
    for (const std::string& text : {std::string(), std::string("Zoë 🏁"), std::string(100'000, 'x')}) {
        Files::Write(file, Zip(text));
        EXPECT_EQ(test::Shell("gzip -dc '" + file + "'"), text);
        EXPECT_EQ(Unzip(Zip(text)), text);
    }
    // Two members in a row unpack to one text, and the byte FF (octal 377), which is not valid
    // UTF-8, becomes U+FFFD.
    EXPECT_EQ(Unzip(AsBytes(test::Shell("printf 'two\\377' | gzip; printf members | gzip"))), "two\uFFFDmembers");
}

TEST(Compression, RefusesDamagedStreamsAndBombs) {
    const Bytes whole = Zip("a reply of the server");
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(Unzip(ByteView(whole).first(size)), CompressionError) << size;
    Bytes badChecksum = whole;
    // A gzip stream ends in four bytes of CRC and four of length, so the sixth byte from the end
    // lies in the CRC.
    badChecksum[whole.size() - 6] ^= 1;
    EXPECT_THROW(Unzip(badChecksum), CompressionError);
    EXPECT_THROW(Unzip(AsBytes("<html>Bad gateway</html>")), CompressionError);
    // One character above the limit is enough for a refusal.
    EXPECT_THROW(Unzip(Zip(std::string(100'001, 'x')), 100'000), CompressionError);
}

TEST(Hashes, GiveTheirKnownValues) {
    constexpr uint64_t start = 3074452846098258791;
    EXPECT_EQ(HashUtils::GetKnuthHash("", 31), start);
    EXPECT_EQ(HashUtils::GetKnuthHash("a", 1), 3074452846098258888u);
    // Each UTF-16 unit is added and the sum then multiplied, modulo 2^64. The flag is a surrogate
    // pair and so counts as two units.
    EXPECT_EQ(HashUtils::GetKnuthHash("🏁", 31), ((start + 0xD83C) * 31 + 0xDFC1) * 31);
    EXPECT_EQ(MD5Util::GetMD5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace vx
