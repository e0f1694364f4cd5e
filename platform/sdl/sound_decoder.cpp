// Background sound decoding (see sound_decoder.h).
#include "platform/sdl/sound_decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl/surface_disposal.h"
#ifndef __EMSCRIPTEN__
#include "platform/sdl/pcm_sound.h"
#endif

namespace zb::sdl {

// Decodes sound files on one worker thread and hands the results over in DecodedSound jobs.
// start() queues a weak reference and returns the job; the worker, or a thread that needs the
// sound sooner, calls run(), and started_ lets only the first caller decode. The result is stored
// under the job's lock together with done_, and take() or takeOwnFormat() then moves it out.
DecodedSound::~DecodedSound() { disposeChunk(chunk_); }

bool DecodedSound::done() const {
    std::lock_guard<std::mutex> lock(m_);
    return done_;
}

void DecodedSound::run() {
    {
        std::lock_guard<std::mutex> lock(m_);
        // A second caller returns without waiting, so done() may still be false afterwards.
        if (started_) return;
        started_ = true;
    }
    // Decoding runs outside the lock, so done() need not wait for it.
    std::shared_ptr<PcmSound> pcm;
    std::string error;
#ifndef __EMSCRIPTEN__
    if (ownFormat_) pcm = PcmSound::decode(file_, error);
#endif
    Mix_Chunk* chunk = nullptr;
    if (!pcm) {
        chunk = Mix_LoadWAV(file_.c_str());  // any format SDL_mixer decodes, OGG included
        // The failed own-format attempt no longer matters once SDL_mixer has succeeded.
        if (chunk) error.clear();
        else error = error.empty() ? Mix_GetError() : error + "; " + Mix_GetError();
    }
    std::lock_guard<std::mutex> lock(m_);
    pcm_ = std::move(pcm);
    chunk_ = chunk;
    error_ = std::move(error);
    done_ = true;
}

Mix_Chunk* DecodedSound::take() {
    std::lock_guard<std::mutex> lock(m_);
    if (!done_) return nullptr;
    Mix_Chunk* c = chunk_;
    // Ownership has passed to the caller, so the destructor must not dispose of the chunk too.
    chunk_ = nullptr;
    return c;
}

std::shared_ptr<PcmSound> DecodedSound::takeOwnFormat() {
    std::lock_guard<std::mutex> lock(m_);
    if (!done_) return nullptr;
    return std::move(pcm_);
}

std::string DecodedSound::error() const {
    std::lock_guard<std::mutex> lock(m_);
    return error_;
}

SoundDecoder::SoundDecoder(bool ownFormat)
    : ownFormat_(ownFormat), worker_([this] {
          work();
          SDL_TLSCleanup();  // SDL's per-thread error text
      }) {}

SoundDecoder::~SoundDecoder() {
    {
        std::lock_guard<std::mutex> lock(m_);
        // Set under the lock, so the worker cannot miss it between testing the condition and going
        // to sleep.
        stopping_ = true;
    }
    cv_.notify_all();
    worker_.join();
}

std::shared_ptr<DecodedSound> SoundDecoder::start(const std::string& file) {
    auto job = std::make_shared<DecodedSound>(file, ownFormat_);
    {
        std::lock_guard<std::mutex> lock(m_);
        queue_.push_back(job);
    }
    cv_.notify_one();
    return job;
}

void SoundDecoder::work() {
    for (;;) {
        std::shared_ptr<DecodedSound> job;
        {
            std::unique_lock<std::mutex> lock(m_);
            cv_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;  // jobs left are decoded by whoever needs them
            // Null when nobody holds the job any more; it is then skipped.
            job = queue_.front().lock();
            queue_.pop_front();
        }
        if (job) job->run();
    }
}

}  // namespace zb::sdl
