#include "app/Storage.h"

#include "base/Files.h"

namespace vx {

std::optional<std::string> FindStorageProblem() {
    // More than a command writes, since a disk that is nearly full still takes a few bytes.
    constexpr size_t ProbeSize = 256 << 10;
    const Path probe = Files::DataFolder() / "probe";
    try {
        // Never committed, so it leaves nothing behind.
        Files::AtomicWriter(probe).Append(Bytes(ProbeSize));
        return std::nullopt;
    } catch (const FileError& failure) {
        return failure.what();
    }
}

}  // namespace vx
