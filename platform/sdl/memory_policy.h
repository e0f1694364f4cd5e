// How the process's allocator treats big buffers: a decoded picture, a frame's worth of pixels or
// a decoded sound is a block of a megabyte or more, allocated and freed as scenes come and go,
// often on another thread than the one that made it. By default glibc raises its mmap threshold
// each time such a block is freed, after which the next ones are carved from the heaps and stay
// with the process when freed. Called once at start, before any thread: blocks of 1 MiB or more
// are mapped on their own and go back to the system the moment they are freed.
#pragma once

namespace zb::sdl {

constexpr long kOwnMappingBytes = 1 << 20;

// False where the allocator cannot be told (not glibc), or refused.
bool giveBigBuffersBackWhenFreed();

// Gives the free pages inside the allocator's heaps (every thread's) back to the system: after a
// scene's pictures, sounds and labels were let go, the smaller blocks' pages would stay.
void trimFreeHeap();

}  // namespace zb::sdl
