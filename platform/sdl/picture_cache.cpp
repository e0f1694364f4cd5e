// Decoding, uploading and caching pictures for a renderer (see picture_cache.h).
#include "platform/sdl/picture_cache.h"

#include "platform/sdl/picture_data.h"
#include "platform/sdl/sdl_log.h"

namespace zb::sdl {

// A picture's state lives in one PictureData held by its backendData: first a decode, then either
// a texture made with one cache's renderer or a mark that the file is unreadable. prepare and get
// both go through dataFor, which starts a decode when nothing usable is there, and hand a finished
// decode to upload; prepare returns Pending where get waits. The shared life_ token ties an
// uploaded texture to its cache.
void prefetchPicture(PictureDecoder& decoder, const Texture& texture) {
    if (texture.backendData || texture.file.empty()) return;
    auto data = std::make_shared<PictureData>();
    data->decode = decoder.start(texture.file);
    texture.backendData = std::move(data);
}

PictureCache::PictureCache(SDL_Renderer* renderer, Log* log, PictureDecoder* decoder)
    : renderer_(renderer), log_(log), decoder_(decoder) {}

PictureData& PictureCache::dataFor(const Texture& texture) {
    auto* data = static_cast<PictureData*>(texture.backendData.get());
    // A decode not yet taken belongs to no renderer, so any cache may go on with it. An owner
    // whose cache is gone locks to null, which never equals life_, so its texture is not used
    // again.
    bool mine = data && (data->decode || data->unreadable || data->owner.lock() == life_);
    if (!mine) {
        // Nothing yet, or uploaded for a renderer that is not this one: decode it again.
        auto fresh = std::make_shared<PictureData>();
        fresh->decode = decoder_ ? decoder_->start(texture.file) : std::make_shared<DecodedPicture>(texture.file);
        data = fresh.get();
        texture.backendData = std::move(fresh);
    }
    return *data;
}

void PictureCache::upload(const Texture& texture, PictureData& data) {
    auto decode = std::move(data.decode);
    // Set before the failure returns: when no texture can be made, the data still counts as this
    // cache's and later calls fail without decoding the file again.
    data.owner = life_;
    SDL_Surface* surface = decode->take();
    if (!surface) {
        data.unreadable = true;
        logLine(log_, LogLevel::Error,
                "picture " + texture.path + " (" + texture.file + ") cannot be read: " + decode->error());
        return;
    }
    // SDL_BLENDMODE_BLEND multiplies by alpha itself, so premultiplied colours would come out too
    // dark. At alpha 128 a stored 64 goes back to (64 * 255 + 64) / 128 = 128.
    if (decode->premultiplied()) unpremultiplyAlpha(surface);  // decoded for the CPU compositor
    data.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!data.texture) {
        logLine(log_, LogLevel::Error, "picture " + texture.path + ": no texture: " + SDL_GetError());
        return;
    }
    ++uploads_;
    // Pictures without an alpha channel are copied, not blended.
    SDL_SetTextureBlendMode(data.texture, decode->opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(data.texture, SDL_ScaleModeLinear);
}

PictureCache::State PictureCache::prepare(const Texture& texture) {
    PictureData& data = dataFor(texture);
    if (data.unreadable) return State::Failed;
    if (data.decode) {
        if (!data.decode->done()) return State::Pending;
        upload(texture, data);
    }
    return data.texture ? State::Ready : State::Failed;
}

SDL_Texture* PictureCache::get(const Texture& texture) {
    PictureData& data = dataFor(texture);
    if (data.unreadable) return nullptr;
    if (data.decode) {
        data.decode->wait();
        upload(texture, data);
    }
    return data.texture;
}

}  // namespace zb::sdl
