// Decoding sound files (Ogg Vorbis, Opus, WAV) on a worker thread, so a scene's voice lines and sounds are
// decoded while it is built and shown instead of on the frame that plays them: kept at their own
// rate and channel count (pcm_sound.h) where the output mixes them so, else as SDL_mixer chunks
// in the device's format. Like the picture decoder: a job is started and read on the main
// thread, a worker fills it under its lock, and jobs nobody holds any more are skipped. Needs the
// mixer opened; stopped before it closes.
#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace zb::sdl {

class PcmSound;

class DecodedSound {
public:
    // ownFormat: kept at the file's own rate and channels where it is Ogg Vorbis, Opus or WAV.
    explicit DecodedSound(std::string file, bool ownFormat = false) : file_(std::move(file)), ownFormat_(ownFormat) {}
    ~DecodedSound();
    DecodedSound(const DecodedSound&) = delete;
    DecodedSound& operator=(const DecodedSound&) = delete;

    bool done() const;
    // Decodes now on the calling thread, unless it is started or done already.
    void run();
    // After done(): the chunk, which the caller now owns (null when decoding failed or it was
    // taken already), and the failure's text.
    Mix_Chunk* take();
    // After done(): the sound at its own rate, when it was decoded so (null otherwise).
    std::shared_ptr<PcmSound> takeOwnFormat();
    std::string error() const;

private:
    std::string file_;
    bool ownFormat_;
    std::shared_ptr<PcmSound> pcm_;
    mutable std::mutex m_;
    bool started_ = false, done_ = false;
    Mix_Chunk* chunk_ = nullptr;
    std::string error_;
};

class SoundDecoder {
public:
    explicit SoundDecoder(bool ownFormat = false);  // one worker
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    std::shared_ptr<DecodedSound> start(const std::string& file);

private:
    void work();
    bool ownFormat_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::weak_ptr<DecodedSound>> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace zb::sdl
