/// How long the baked database takes to be unpacked, read and checked.

#include "data/DataBase.h"
#include "data/load/BalanceFiles.h"
#include "tools/bench/frame/Bench.h"

namespace vx::bench {
namespace {

const RegisterBench bench("data", [] {
    const double seconds = MedianSecondsOf(9, [] { DataBase(BalanceFiles::FromBundle(DataBase::LocalBundle())); });
    Report("data_load_ms", seconds * 1000, "ms");
});

}  // namespace
}  // namespace vx::bench
