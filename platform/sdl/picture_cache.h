// Pictures as SDL textures: loaded with SDL_image from Texture::file on first use and kept in
// Texture::backendData, tied to the renderer that made them (a texture made for another
// renderer, or one that is gone, is loaded again). A picture whose file cannot be read is logged once and skipped from then on.
#pragma once
#include <memory>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace zb::sdl {

class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, Log* log);
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    // The picture's texture, or null when it cannot be loaded.
    SDL_Texture* get(const Texture& texture);

private:
    SDL_Renderer* renderer_;
    Log* log_;
    // Lives as long as this cache; textures in backendData only destroy themselves while it does
    // (the renderer frees the rest when it goes).
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace zb::sdl
