// Copies of pictures at the size they are shown, for a renderer that draws on the CPU. Such a
// renderer stretches a picture again every frame it is shown at another size than its own
// (smoothly, through a temporary picture); a picture shown at one size frame after frame is
// instead stretched once into a copy, which is then drawn as it is, or turned, each frame.
// A size asked for in two frames gets its copy; copies unused for two seconds are let go, and
// all copies together stay within a budget of pixels.
#pragma once
#include <map>
#include <memory>
#include <tuple>

#include <SDL.h>

#include "platform/core/resources.h"

namespace zb::sdl {

class SizedCopies {
public:
    explicit SizedCopies(SDL_Renderer* renderer);
    ~SizedCopies();
    SizedCopies(const SizedCopies&) = delete;
    SizedCopies& operator=(const SizedCopies&) = delete;

    // Before a frame's drawing: outW x outH is the output, which sets the budget.
    void beginFrame(int outW, int outH);
    // The picture (uploaded as tex) will be drawn at w x h pixels this frame: makes its copy
    // when it is due. Must be called before the frame's drawing starts (it draws the copy).
    void note(const std::shared_ptr<const Texture>& picture, SDL_Texture* tex, int w, int h);
    // The copy of the picture at w x h, or null.
    SDL_Texture* find(const std::shared_ptr<const Texture>& picture, int w, int h) const;
    // After the notes of a frame: lets go of copies no longer used.
    void forgetUnused();
    void clear();

    long long made() const { return made_; }
    long long pixels() const { return pixels_; }
    // False once the renderer turned out unable to draw into a picture.
    bool working() const { return working_; }

private:
    using Key = std::tuple<const Texture*, int, int>;
    struct Entry {
        std::weak_ptr<const Texture> picture;
        int frames = 0;               // frames it was asked for in
        unsigned long long last = 0;  // the last of them
        SDL_Texture* copy = nullptr;
    };
    void drop(std::map<Key, Entry>::iterator it);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    unsigned long long frame_ = 0;
    long long budget_ = 0;
    long long pixels_ = 0;
    long long made_ = 0;
    bool working_ = true;
};

}  // namespace zb::sdl
