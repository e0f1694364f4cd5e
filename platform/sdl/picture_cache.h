// Pictures as SDL textures. A picture's file is decoded into a surface (in the background when
// a PictureDecoder is given, see picture_decoder.h), uploaded once as a texture and kept in
// Texture::backendData, tied to the renderer that made it (a texture made for another renderer,
// or one that is gone, is decoded and uploaded again). A picture whose file cannot be read is
// logged once and skipped from then on.
#pragma once
#include <memory>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/sdl/picture_decoder.h"

namespace zb::sdl {

struct PictureData;

// Starts decoding the picture in the background, unless that has started already (main thread).
void prefetchPicture(PictureDecoder& decoder, const Texture& texture);

class PictureCache {
public:
    // decoder null: pictures are decoded on the calling thread when first drawn.
    PictureCache(SDL_Renderer* renderer, Log* log, PictureDecoder* decoder = nullptr);
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    enum class State { Ready, Pending, Failed };
    // Never blocks: uploads the picture when its decode has finished; Pending while it has not
    // (a decode is started when none was).
    State prepare(const Texture& texture);
    // The picture's texture, waiting for its decode when needed; null when it cannot be loaded.
    SDL_Texture* get(const Texture& texture);
    // Textures made so far (each picture once per renderer).
    long long uploads() const { return uploads_; }

private:
    PictureData& dataFor(const Texture& texture);
    void upload(const Texture& texture, PictureData& data);

    SDL_Renderer* renderer_;
    Log* log_;
    PictureDecoder* decoder_;
    long long uploads_ = 0;
    // Lives as long as this cache; textures in backendData only destroy themselves while it does
    // (the renderer frees the rest when it goes).
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace zb::sdl
