#include "platform/runtime/heap.h"

#include <malloc.h>

namespace Engine {

void ReturnLargeBlocksAtOnce() {
    constexpr int LARGE_BLOCK = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, 2 * LARGE_BLOCK);
}

void ReturnFreePages() {
    malloc_trim(0);
}

}  // namespace Engine
