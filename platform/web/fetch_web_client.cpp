// Downloads through the browser's fetch (see fetch_web_client.h).
#include "platform/web/fetch_web_client.h"

#include <algorithm>
#include <cctype>

#include <emscripten.h>

namespace zb::web {

namespace {

// Clients by number, so a download that ends after its client is gone is dropped safely.
std::unordered_map<unsigned, FetchWebClient*>& clients() {
    // Created on the first call, so it exists whatever order the program's static objects are set
    // up in.
    static std::unordered_map<unsigned, FetchWebClient*> all;
    return all;
}
unsigned nextClient = 1;

void note(Log* log, LogLevel level, const std::string& text) {
    if (log) log->write(level, text);
}

}  // namespace

bool fetchableUrl(const std::string& url) {
    std::string lower(url.substr(0, 8));
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace zb::web

// Called by the script below when a download ends.
extern "C" EMSCRIPTEN_KEEPALIVE void zb_fetch_done(unsigned client, unsigned id, int status, const char* error,
                                                   const unsigned char* body, int length) {
    auto& all = zb::web::clients();
    auto it = all.find(client);
    if (it == all.end()) return;
    // A null error becomes the empty string, which means success further on. The body is copied
    // into a string here, because the script frees its buffer as soon as this call returns.
    it->second->finished(id, status, error ? error : "",
                         body && length > 0 ? std::string(reinterpret_cast<const char*>(body), size_t(length)) : "");
}

// fetch with a time-out and a size cap: the declared length is checked first and the body as it
// arrives, so an endless body is cut off at the cap.
EM_JS(void, zb_fetch_start, (unsigned client, unsigned id, const char* urlPtr, double timeoutMs, double maxBytes), {
    var url = UTF8ToString(urlPtr);
    var controller = typeof AbortController != = 'undefined' ? new AbortController() : null;
    var timedOut = false;
    var timer = setTimeout(
        function() {
            // Set before the abort, so that the catch below can tell a time-out from a failed
            // connection.
            timedOut = true;
            if (controller) controller.abort();
        },
        timeoutMs);
    function done(status, error, bytes) {
        clearTimeout(timer);
        var errPtr = 0, bodyPtr = 0, n = bytes ? bytes.length : 0;
        try {
            if (error) {
                var len = lengthBytesUTF8(error) + 1;
                errPtr = _malloc(len);
                stringToUTF8(error, errPtr, len);
            }
            // An empty body allocates nothing and goes over as a null pointer with length 0.
            if (n > 0) {
                bodyPtr = _malloc(n);
                HEAPU8.set(bytes, bodyPtr);
            }
            _zb_fetch_done(client, id, status, errPtr, bodyPtr, n);
        } finally {
            if (errPtr) _free(errPtr);
            if (bodyPtr) _free(bodyPtr);
        }
    }
    fetch(url, {redirect: 'follow', credentials: 'omit', signal: controller ? controller.signal : undefined})
        .then(function(response) {
            if (!response.ok) {
                done(response.status, 'HTTP ' + response.status, null);
                return;
            }
            // A missing header reads as 0 and passes this check, so the count of received bytes
            // below has to enforce the cap as well.
            var declared = Number(response.headers.get('content-length'));
            if (declared > maxBytes) {
                if (controller) controller.abort();
                done(response.status, 'too large', null);
                return;
            }
            // Without a readable stream the body can only be measured once it has arrived whole.
            if (!response.body || !response.body.getReader) {
                return response.arrayBuffer().then(function(buf) {
                    if (buf.byteLength > maxBytes) done(response.status, 'too large', null);
                    else done(response.status, "", new Uint8Array(buf));
                });
            }
            var reader = response.body.getReader(), parts = [], total = 0;
            function pump() {
                return reader.read().then(function(r) {
                    if (r.done) {
                        var all = new Uint8Array(total), at = 0;
                        parts.forEach(function(p) {
                            all.set(p, at);
                            at += p.length;
                        });
                        done(response.status, "", all);
                        return;
                    }
                    // Counted before the piece is kept: with a cap of 10 bytes, pieces of 6 and 6
                    // make 12 and the second is never stored. A body of exactly the cap is
                    // accepted.
                    total += r.value.length;
                    if (total > maxBytes) {
                        reader.cancel();
                        if (controller) controller.abort();
                        done(response.status, 'too large', null);
                        return;
                    }
                    parts.push(r.value);
                    // Returning the promise chains the reads, so a failure in the middle of the
                    // body also reaches the catch below.
                    return pump();
                });
            }
            return pump();
        })
        .catch(function(e) {
            // Status 0 marks a download that ended in an exception instead of a usable response.
            done(0, timedOut ? 'timed out' : ('could not connect: ' + (e && e.message ? e.message : e)), null);
        });
});

namespace zb::web {

FetchWebClient::FetchWebClient(Log* log, WebLimits limits) : log_(log), limits_(limits) {
    clientId_ = nextClient++;
    clients()[clientId_] = this;
}

FetchWebClient::~FetchWebClient() { clients().erase(clientId_); }

std::shared_ptr<WebRequest> FetchWebClient::get(const std::string& url, WebRequest::Kind kind) {
    auto request = std::make_shared<WebRequest>();
    request->url = url;
    request->kind = kind;
    unsigned id = nextId_++;
    // Entered before anything can finish, since poll() drops a result whose id is not waiting.
    waiting_[id] = request;
    if (!fetchableUrl(url)) {
        // Queued like a finished download, so the caller gets the request back first and sees the
        // refusal at the next poll().
        results_.push_back({id, 0, "not an http(s) address", {}});
        return request;
    }
    zb_fetch_start(clientId_, id, url.c_str(), double(limits_.totalTimeoutMs), double(limits_.maxBytes));
    return request;
}

void FetchWebClient::finished(unsigned id, long status, std::string error, std::string body) {
    // Only stores the result; the request itself changes in poll(), at a moment the run loop
    // chooses.
    results_.push_back({id, status, std::move(error), std::move(body)});
}

void FetchWebClient::poll() {
    std::vector<Result> ready;
    // Swapped out first, so a result added while this loop runs waits for the next poll() and
    // cannot disturb the iteration.
    ready.swap(results_);
    for (auto& r : ready) {
        auto it = waiting_.find(r.id);
        if (it == waiting_.end()) continue;
        WebRequest& req = *it->second;
        std::string why;
        // Only a picture that downloaded without error is checked; a refused one loses its body
        // and goes on as a failed download.
        if (r.error.empty() && req.kind == WebRequest::Kind::Picture &&
            !checkPicture(std::vector<unsigned char>(r.body.begin(), r.body.end()), limits_.picture, why)) {
            r.error = "picture refused: " + why;
            r.body.clear();
        }
        if (!req.finish(r.status, std::move(r.error), std::move(r.body)))
            note(log_, LogLevel::Warning, "download " + req.url.substr(0, 200) + " failed: " + req.error);
        // Erased last, because req refers to an object this entry may be the last to own.
        waiting_.erase(it);
    }
}

}  // namespace zb::web
