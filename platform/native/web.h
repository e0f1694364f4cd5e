// Web downloads of text or bytes. A request completes on the main thread: its fields are only
// read there, after done is set. A routine waits for one with co_await waitDownload(request).
#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/picture_check.h"

namespace zb {

struct WebRequest {
    // Picture: bytes that must decode as a PNG within WebLimits::picture, checked off the main
    // thread; anything else fails with the reason.
    enum class Kind { Text, Bytes, Picture };
    std::string url;
    Kind kind = Kind::Text;
    bool done = false;
    bool ok = false;
    std::string error;                 // empty on success
    std::string text;                  // Text: the body
    std::vector<unsigned char> bytes;  // Bytes: the body
    long status = 0;                   // HTTP status when there was one

    // Ends the request with what came back: the body kept as text or bytes by its kind when
    // error is empty. Returns whether it succeeded.
    bool finish(long httpStatus, std::string failure, std::string body) {
        status = httpStatus;
        error = std::move(failure);
        ok = error.empty();
        if (ok && kind == Kind::Text) text = std::move(body);
        else if (ok) bytes.assign(body.begin(), body.end());
        done = true;
        return ok;
    }
};

// Limits every download obeys.
struct WebLimits {
    long connectTimeoutMs = 5000;  // ms to connect
    long totalTimeoutMs = 20000;   // ms for the whole transfer
    long long maxBytes = 4 << 20;  // bytes; a larger body fails with "too large"
    PictureCap picture;            // what a Picture download may decode to
};

class WebClient {
public:
    virtual ~WebClient() = default;
    // Starts a download; the engine hands its completion to the main thread.
    virtual std::shared_ptr<WebRequest> get(const std::string& url, WebRequest::Kind kind) = 0;
    // Called by the engine at the start of each frame, on the main thread: finish what is ready.
    virtual void poll() {}
    // Seconds on the clock downloads take real time by: a steady clock, never the engine's
    // (whose frames may run faster or slower than the network). A test client steps its own.
    virtual double seconds() const { return steadySeconds(); }
    static double steadySeconds() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace zb
