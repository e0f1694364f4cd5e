// Decoding picture files (PNG) into SDL surfaces on worker threads, so a scene's pictures are
// read while the window opens or while the frame goes on. A job is started and read on the main
// thread; a worker only fills its job, under the job's lock, and says when it is done. Jobs
// nobody holds any more are skipped. Surfaces come out in ARGB8888 (XRGB8888 for pictures
// without an alpha channel), the format both SDL renderers draw fastest; for drawing on the CPU
// (cpu_compositor.h) the decoder can be told to premultiply their colours by their alpha.
#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace zb::sdl {

class DecodedPicture {
public:
    explicit DecodedPicture(std::string file, bool premultiply = false)
        : file_(std::move(file)), premultiply_(premultiply) {}
    ~DecodedPicture();
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    const std::string& file() const { return file_; }
    bool done() const;
    // Blocks until a worker has finished it (or decodes it here when no worker took it yet).
    void wait();
    // After done(): the surface, which the caller now owns (null when decoding failed, or when
    // it was taken already), and the failure's text.
    SDL_Surface* take();
    std::string error() const;
    bool opaque() const;
    // The colours of the surface are premultiplied by its alpha.
    bool premultiplied() const { return premultiply_; }

    // Decodes now on the calling thread, unless it is started or done already.
    void run();

private:
    std::string file_;
    const bool premultiply_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    bool started_ = false, done_ = false, opaque_ = false;
    SDL_Surface* surface_ = nullptr;
    std::string error_;
};

// Reads a picture file into a surface in the upload format; null with error set on failure.
SDL_Surface* decodePictureFile(const std::string& file, bool& opaque, std::string& error);
// Multiplies each colour of an ARGB8888 surface by its alpha, in place (once, for CPU drawing),
// and back again.
void premultiplyAlpha(SDL_Surface* s);
void unpremultiplyAlpha(SDL_Surface* s);

class PictureDecoder {
public:
    // threads 0: no workers; jobs are decoded by whoever waits for them.
    explicit PictureDecoder(int threads);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    std::shared_ptr<DecodedPicture> start(const std::string& file);
    // Pictures started from now on come out premultiplied (see DecodedPicture::premultiplied).
    void setPremultiply(bool on) { premultiply_ = on; }
    bool premultiply() const { return premultiply_; }
    int threads() const { return int(workers_.size()); }
    // While held, workers take no new job (one they are decoding goes on); jobs started meanwhile
    // wait in line, and a job waited for is decoded by whoever waits. The frame that may switch
    // scenes is stepped held, so the new scene's pictures are not decoded before the old scene's
    // are given to the disposal thread; a worker then also lets the disposals queued before it
    // finish before it takes memory for a picture (the two scenes' pictures never held at once).
    void hold();
    void release();
    // The worker count for this machine: a few, leaving a core to the main thread.
    static int defaultThreads();

private:
    void work();

    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::weak_ptr<DecodedPicture>> queue_;
    bool stopping_ = false;
    bool held_ = false;
    bool premultiply_ = false;  // main thread only
    std::vector<std::thread> workers_;
};

}  // namespace zb::sdl
