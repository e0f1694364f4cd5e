// Pictures as pixels for drawing on the CPU (see cpu_pictures.h).
#include "platform/sdl/cpu_pictures.h"

#include "platform/sdl/picture_data.h"
#include "platform/sdl/pixels_serial.h"
#include "platform/sdl/sdl_log.h"

namespace zb::sdl {

// Takes a texture from file to premultiplied pixels through the PictureData hung on the texture
// itself. prepare and get both find or start the decode through dataFor and collect it through
// take; prepare returns at once while it runs, get waits for it.
CpuPictures::CpuPictures(Log* log, PictureDecoder* decoder) : log_(log), decoder_(decoder) {}

PictureData& CpuPictures::dataFor(const Texture& texture) {
    auto* data = static_cast<PictureData*>(texture.backendData.get());
    // An unreadable picture counts as settled, so its file is not decoded and logged again on
    // every frame.
    if (!data || (!data->decode && !data->pixels && !data->unreadable)) {
        // Nothing yet, or taken by a renderer's picture cache: decode it (again), premultiplied.
        auto fresh = std::make_shared<PictureData>();
        fresh->decode = decoder_ && decoder_->premultiply() ? decoder_->start(texture.file)
                                                            : std::make_shared<DecodedPicture>(texture.file, true);
        data = fresh.get();
        texture.backendData = std::move(fresh);
    }
    return *data;
}

void CpuPictures::take(const Texture& texture, PictureData& data) {
    // Moving the decode out leaves data.decode null, so later calls go by pixels or unreadable and
    // a result is taken once.
    auto decode = std::move(data.decode);
    SDL_Surface* surface = decode->take();
    if (!surface) {
        data.unreadable = true;
        logLine(log_, LogLevel::Error,
                "picture " + texture.path + " (" + texture.file + ") cannot be read: " + decode->error());
        return;
    }
    // The decode may have been attached to the texture elsewhere, without premultiplying; opaque
    // pixels need none, as alpha is full.
    if (!decode->premultiplied() && !decode->opaque()) premultiplyAlpha(surface);
    data.pixels = surface;
    data.serial = nextPixelsSerial();
    ++loaded_;
}

CpuPictures::State CpuPictures::prepare(const Texture& texture) {
    PictureData& data = dataFor(texture);
    if (data.unreadable) return State::Failed;
    if (data.decode) {
        if (!data.decode->done()) return State::Pending;
        take(texture, data);
    }
    return data.pixels ? State::Ready : State::Failed;
}

SDL_Surface* CpuPictures::get(const Texture& texture, unsigned long long* serial) {
    PictureData& data = dataFor(texture);
    if (data.unreadable) return nullptr;
    if (data.decode) {
        data.decode->wait();
        take(texture, data);
    }
    if (serial) *serial = data.serial;
    return data.pixels;
}

}  // namespace zb::sdl
