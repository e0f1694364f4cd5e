// What a picture keeps in Texture::backendData for the SDL backend: its decode until it is taken,
// then the texture an SDL renderer made of it, or its pixels ready for drawing on the CPU
// (premultiplied alpha, see cpu_pictures.h).
#pragma once
#include <memory>

#include <SDL.h>

#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/surface_disposal.h"

namespace zb::sdl {

struct PictureData {
    std::shared_ptr<DecodedPicture> decode;  // until taken
    SDL_Texture* texture = nullptr;
    std::weak_ptr<int> owner;       // the picture cache whose renderer made texture
    SDL_Surface* pixels = nullptr;  // for the CPU compositor: ARGB8888 premultiplied, or XRGB8888
    unsigned long long serial = 0;  // of pixels (pixels_serial.h)
    bool unreadable = false;        // the file itself failed: no renderer tries again
    PictureData() = default;
    PictureData(const PictureData&) = delete;
    PictureData& operator=(const PictureData&) = delete;
    ~PictureData() {
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
        disposeSurface(pixels);
    }
};

}  // namespace zb::sdl
