// Decoding sound files (OGG, WAV) into SDL_mixer chunks on a worker thread, so a scene's voice
// lines and sounds are decoded while it is built and shown instead of on the frame that plays
// them. Like the picture decoder: a job is started and read on the main thread, a worker fills
// it under its lock, and jobs nobody holds any more are skipped. Needs the mixer opened (chunks
// come out in the device's format); stopped before it closes.
#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace zb::sdl {

class DecodedSound {
public:
    explicit DecodedSound(std::string file) : file_(std::move(file)) {}
    ~DecodedSound();
    DecodedSound(const DecodedSound&) = delete;
    DecodedSound& operator=(const DecodedSound&) = delete;

    bool done() const;
    // Decodes now on the calling thread, unless it is started or done already.
    void run();
    // After done(): the chunk, which the caller now owns (null when decoding failed or it was
    // taken already), and the failure's text.
    Mix_Chunk* take();
    std::string error() const;

private:
    std::string file_;
    mutable std::mutex m_;
    bool started_ = false, done_ = false;
    Mix_Chunk* chunk_ = nullptr;
    std::string error_;
};

class SoundDecoder {
public:
    SoundDecoder();  // one worker
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    std::shared_ptr<DecodedSound> start(const std::string& file);

private:
    void work();
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::weak_ptr<DecodedSound>> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace zb::sdl
