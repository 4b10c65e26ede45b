/// Tuning of the C library's allocator.
#pragma once

#include <malloc.h>

namespace vx {

/// Call it first in `main`. A software rasteriser frees and allocates large blocks in every frame, and the server's
/// compressor for every answer; handing the heap's top back to the system each time costs up to two thirds of their
/// speed. A block of 128 KiB or more still has pages of its own, which go back as soon as it is freed: what a load
/// reads, decodes and compiles on its way would otherwise leave holes in the heap for the rest of the run, 12 to 19 MiB
/// in a race, while the frames of play make few such blocks.
inline void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
}

}  // namespace vx
