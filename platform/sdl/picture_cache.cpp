// Loading and caching pictures for a renderer (see picture_cache.h).
#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include "platform/sdl/sdl_log.h"

namespace zb::sdl {

namespace {

struct PictureData {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<int> owner;
    bool unreadable = false;  // the file itself failed: no renderer tries again
    PictureData() = default;
    PictureData(const PictureData&) = delete;
    PictureData& operator=(const PictureData&) = delete;
    ~PictureData() {
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
    }
};

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, Log* log) : renderer_(renderer), log_(log) {}

SDL_Texture* PictureCache::get(const Texture& texture) {
    if (auto* data = static_cast<PictureData*>(texture.backendData.get())) {
        if (data->unreadable) return nullptr;
        auto owner = data->owner.lock();
        if (owner == life_) return data->texture;  // null when it failed for this renderer
    }
    auto data = std::make_shared<PictureData>();
    data->owner = life_;
    if (SDL_Surface* surface = IMG_Load(texture.file.c_str())) {
        data->texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (data->texture) {
            SDL_SetTextureBlendMode(data->texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(data->texture, SDL_ScaleModeLinear);
        } else {
            logLine(log_, LogLevel::Error, "picture " + texture.path + ": no texture: " + SDL_GetError());
        }
    } else {
        data->unreadable = true;
        logLine(log_, LogLevel::Error, "picture " + texture.path + " (" + texture.file + ") cannot be read: " + IMG_GetError());
    }
    SDL_Texture* result = data->texture;
    texture.backendData = std::move(data);
    return result;
}

}  // namespace zb::sdl
