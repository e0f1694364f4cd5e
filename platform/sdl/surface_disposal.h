// Frees pictures' pixel buffers and decoded sounds on a thread of its own. Giving back a large
// buffer to the system takes a while (a scene's pictures and sounds, tens of megabytes, are let
// go at every switch), time the frame that loads the next scene does not have.
#pragma once

struct SDL_Surface;
struct Mix_Chunk;

namespace zb::sdl {

// Each takes what it is given and frees it soon, on the disposal thread.
void disposeSurface(SDL_Surface* surface);
void disposeChunk(Mix_Chunk* chunk);
void disposeSamples(void* samples);  // from malloc
// Returns once everything given so far is freed (before the audio device closes).
void finishDisposals();

}  // namespace zb::sdl
