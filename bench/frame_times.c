// Wall time of each frame of the game in a window, without changing the game: loaded with
// LD_PRELOAD, it notes when each frame is shown (SDL_UpdateWindowSurface, ...Rects, or
// SDL_RenderPresent) and how long the game slept in SDL_Delay since the last one; a frame's
// time is the time between two shows less that sleep (its step, drawing and showing). The times
// (milliseconds, one a line) are written as they come to the file FRAME_TIMES_OUT names (the
// game may end with _Exit, past any atexit handler). A frame that shows nothing (a still
// screen) counts with the next one.
// Build: cc -O2 -shared -fPIC -o build/frame_times.so bench/frame_times.c -ldl
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int out = -2;
static double lastShown, slept;

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

static void shown(void) {
    double t = now();
    if (out == -2) {
        const char* file = getenv("FRAME_TIMES_OUT");
        out = file ? open(file, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    }
    if (lastShown > 0 && out >= 0) {
        char line[32];
        int n = snprintf(line, sizeof line, "%.3f\n", (t - lastShown - slept) * 1000);
        if (write(out, line, (size_t)n) != n) out = -1;
    }
    lastShown = t;
    slept = 0;
}

#define FORWARD(ret, name, params, args) \
    ret name params { \
        static ret(*real) params; \
        if (!real) real = (ret(*) params)dlsym(RTLD_NEXT, #name); \
        ret r = real args; \
        shown(); \
        return r; \
    }

FORWARD(int, SDL_UpdateWindowSurface, (void* w), (w))
FORWARD(int, SDL_UpdateWindowSurfaceRects, (void* w, const void* rects, int n), (w, rects, n))

void SDL_RenderPresent(void* r) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(r);
    shown();
}

void SDL_Delay(unsigned ms) {
    static void (*real)(unsigned);
    if (!real) real = (void (*)(unsigned))dlsym(RTLD_NEXT, "SDL_Delay");
    double t = now();
    real(ms);
    slept += now() - t;
}
