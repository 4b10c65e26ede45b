/// Tuning of the C library's allocator.
#pragma once

#include <malloc.h>

namespace vx {

/// Call it first in `main`. A software rasteriser frees and allocates large blocks in every frame, and the server's
/// compressor for every answer; handing them back to the system each time costs up to two thirds of their speed.
inline void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

}  // namespace vx
