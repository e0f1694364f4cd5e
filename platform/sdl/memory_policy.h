// How the process's allocator treats big buffers: a decoded picture, a frame's worth of pixels or
// a decoded sound is a block of a megabyte or more, allocated and freed as scenes come and go,
// often on another thread than the one that made it. By default glibc raises its mmap threshold
// each time such a block is freed, after which the next ones are carved from the heaps and stay
// with the process when freed. Called once at start, before any thread: blocks of 128 KiB or
// more (a sprite of 180 x 180 pixels) are mapped on their own and go back to the system the moment
// they are freed; at 1 MiB the smaller pictures, freed by other threads than the decoding ones,
// left their heaps' pages held between trims (about 2 MiB more at the peak of five tours).
#pragma once

namespace zb::sdl {

constexpr long kOwnMappingBytes = 128 << 10;

// False where the allocator cannot be told (not glibc), or refused.
bool giveBigBuffersBackWhenFreed();

// Gives the free pages inside the allocator's heaps (every thread's) back to the system: after a
// scene's pictures, sounds and labels were let go, the smaller blocks' pages would stay.
void trimFreeHeap();

}  // namespace zb::sdl
