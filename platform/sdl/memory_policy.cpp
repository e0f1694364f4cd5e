// The allocator's treatment of big buffers (see memory_policy.h).
#include "platform/sdl/memory_policy.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zb::sdl {

bool giveBigBuffersBackWhenFreed() {
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from sliding it up after each big free.
    return mallopt(M_MMAP_THRESHOLD, int(kOwnMappingBytes)) == 1;
#else
    return false;
#endif
}

void trimFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace zb::sdl
