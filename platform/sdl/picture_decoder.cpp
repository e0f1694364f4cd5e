// Background picture decoding (see picture_decoder.h).
#include "platform/sdl/picture_decoder.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>
#include <SDL_image.h>
#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

#include "platform/sdl/surface_disposal.h"
#include "platform/sdl/usable_cpus.h"

namespace zb::sdl {

namespace {

#ifndef __EMSCRIPTEN__
bool isPng(const std::string& file) {
    if (file.size() < 4) return false;
    std::string tail = file.substr(file.size() - 4);
    for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

// Straight into a surface of the upload format: no second copy of a picture the size of the
// screen while it is converted (a background is 10 MB).
SDL_Surface* decodePng(const std::string& file, bool& opaque, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        error = image.message;
        return nullptr;
    }
    opaque = !(image.format & PNG_FORMAT_FLAG_ALPHA);  // transparency in a palette counts as alpha
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;  // ARGB8888 words
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(image.width), int(image.height), 32,
                                                    opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        png_image_free(&image);
        error = std::string("no surface: ") + SDL_GetError();
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
        error = image.message;
        png_image_free(&image);
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}
#endif

}  // namespace

SDL_Surface* decodePictureFile(const std::string& file, bool& opaque, std::string& error) {
#ifndef __EMSCRIPTEN__
    if (isPng(file)) return decodePng(file, opaque, error);
#endif
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    // A palette or a colour key may carry transparency: those keep an alpha channel.
    opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) && !loaded->format->palette && !SDL_HasColorKey(loaded);
    Uint32 want = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (loaded->format->format == want) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, want, 0);
    SDL_FreeSurface(loaded);
    if (!converted) error = std::string("cannot convert: ") + SDL_GetError();
    return converted;
}

void premultiplyAlpha(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    SDL_PremultiplyAlpha(s->w, s->h, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                         s->pitch);
}

void unpremultiplyAlpha(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x], a = p >> 24;
            if (a == 0 || a == 255) continue;
            auto up = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (up((p >> 16) & 255) << 16) | (up((p >> 8) & 255) << 8) | up(p & 255);
        }
    }
}

DecodedPicture::~DecodedPicture() { disposeSurface(surface_); }

bool DecodedPicture::done() const {
    std::lock_guard<std::mutex> lock(m_);
    return done_;
}

void DecodedPicture::run() {
    {
        std::lock_guard<std::mutex> lock(m_);
        if (started_) return;
        started_ = true;
    }
    bool opaque = false;
    std::string error;
    SDL_Surface* s = decodePictureFile(file_, opaque, error);
    if (premultiply_ && !opaque) premultiplyAlpha(s);
    {
        std::lock_guard<std::mutex> lock(m_);
        surface_ = s;
        opaque_ = opaque;
        error_ = std::move(error);
        done_ = true;
    }
    cv_.notify_all();
}

void DecodedPicture::wait() {
    run();  // nobody took it yet: decode it here rather than wait in line
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait(lock, [this] { return done_; });
}

SDL_Surface* DecodedPicture::take() {
    std::lock_guard<std::mutex> lock(m_);
    if (!done_) return nullptr;
    SDL_Surface* s = surface_;
    surface_ = nullptr;
    return s;
}

std::string DecodedPicture::error() const {
    std::lock_guard<std::mutex> lock(m_);
    return error_;
}

bool DecodedPicture::opaque() const {
    std::lock_guard<std::mutex> lock(m_);
    return opaque_;
}

int PictureDecoder::defaultThreads() { return std::clamp(usableCpus() - 1, 1, 4); }

PictureDecoder::PictureDecoder(int threads) {
    if (threads > 0) IMG_Init(IMG_INIT_PNG);  // once, before any worker may load
    // SDL keeps a thread's error text in storage of that thread: a worker frees its own as it ends.
    for (int i = 0; i < threads; ++i)
        workers_.emplace_back([this] {
            work();
            SDL_TLSCleanup();
        });
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard<std::mutex> lock(m_);
        stopping_ = true;
    }
    cv_.notify_all();
    for (auto& t : workers_) t.join();
}

std::shared_ptr<DecodedPicture> PictureDecoder::start(const std::string& file) {
    auto job = std::make_shared<DecodedPicture>(file, premultiply_);
    if (workers_.empty()) return job;
    {
        std::lock_guard<std::mutex> lock(m_);
        queue_.push_back(job);
    }
    cv_.notify_one();
    return job;
}

void PictureDecoder::hold() {
    std::lock_guard<std::mutex> lock(m_);
    held_ = true;
}

void PictureDecoder::release() {
    {
        std::lock_guard<std::mutex> lock(m_);
        held_ = false;
    }
    cv_.notify_all();
}

void PictureDecoder::work() {
    for (;;) {
        std::shared_ptr<DecodedPicture> job;
        {
            std::unique_lock<std::mutex> lock(m_);
            cv_.wait(lock, [this] { return stopping_ || (!queue_.empty() && !held_); });
            if (stopping_) return;  // jobs left are decoded by whoever waits for them
            job = queue_.front().lock();
            queue_.pop_front();
        }
        if (!job) continue;                   // its picture was dropped before its turn
        if (!job->done()) finishDisposals();  // the pictures let go before this one are freed first
        job->run();
    }
}

}  // namespace zb::sdl
