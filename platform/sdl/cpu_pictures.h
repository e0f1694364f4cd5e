// Pictures as pixels for drawing on the CPU (cpu_compositor.h): each picture's file is decoded
// (in the background when a PictureDecoder is given), its colours premultiplied by its alpha,
// and kept in Texture::backendData as long as the picture lives. A picture whose file cannot be
// read is logged once and skipped from then on.
#pragma once
#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/sdl/picture_decoder.h"

namespace zb::sdl {

struct PictureData;

class CpuPictures {
public:
    // decoder null: pictures are decoded on the calling thread when first drawn.
    CpuPictures(Log* log, PictureDecoder* decoder = nullptr);
    CpuPictures(const CpuPictures&) = delete;
    CpuPictures& operator=(const CpuPictures&) = delete;

    enum class State { Ready, Pending, Failed };
    // Never blocks: Pending while the picture's decode has not finished (one is started when
    // none was).
    State prepare(const Texture& texture);
    // The picture's pixels (ARGB8888 premultiplied, or XRGB8888 for an opaque one), waiting for
    // its decode when needed; null when it cannot be loaded. serial: the pixels' number
    // (pixels_serial.h).
    SDL_Surface* get(const Texture& texture, unsigned long long* serial = nullptr);
    // Pictures made ready so far.
    long long loaded() const { return loaded_; }

private:
    PictureData& dataFor(const Texture& texture);
    void take(const Texture& texture, PictureData& data);

    Log* log_;
    PictureDecoder* decoder_;
    long long loaded_ = 0;
};

}  // namespace zb::sdl
