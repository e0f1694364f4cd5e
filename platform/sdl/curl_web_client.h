// Web downloads with libcurl on one worker thread (a curl multi handle, so downloads run side
// by side): http and https only, redirects only to http(s), TLS verified, connect and total
// time-outs and a size cap. The worker queues finished downloads under a mutex; poll() on the
// main thread copies them into their WebRequest and sets done. The main thread never waits.
// libcurl itself is loaded at the first download (see curl_library.h).
#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/native/web.h"

namespace zb::sdl {

struct CurlLibrary;

class CurlWebClient : public WebClient {
public:
    explicit CurlWebClient(Log* log = nullptr, WebLimits limits = {});
    // Stops the worker at once; downloads still running are dropped (their requests never finish).
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    std::shared_ptr<WebRequest> get(const std::string& url, WebRequest::Kind kind) override;
    void poll() override;
    // Requests started and not yet finished on the main thread.
    size_t waiting() const { return waiting_.size(); }
    const WebLimits& limits() const { return limits_; }

private:
    struct Job {
        unsigned long long id = 0;
        std::string url;
        WebRequest::Kind kind = WebRequest::Kind::Text;
    };
    struct Result {
        unsigned long long id = 0;
        std::string error;
        std::string body;
        long status = 0;
    };
    struct Transfer;
    void work();
    void finish(Transfer& t, int code);
    void push(Result r);
    // Starts the worker, on the first download; it loads libcurl.
    void start();
    // On the worker: loads libcurl and makes the transfer list; false (loadError_ set) when it cannot.
    bool load();
    void failAll();

    Log* log_;
    WebLimits limits_;
    const CurlLibrary* curl_ = nullptr;
    bool started_ = false;   // main thread
    void* multi_ = nullptr;  // CURLM*, set under mutex_ once loaded (curl_ with it)
    std::mutex mutex_;
    std::condition_variable wake_;  // the worker, before libcurl is loaded or when it cannot be
    std::string loadError_;
    bool loadErrorTold_ = false;
    std::deque<Job> jobs_;
    std::vector<Result> results_;
    bool stopping_ = false;
    std::thread worker_;
    // Main thread only.
    unsigned long long nextId_ = 1;
    std::unordered_map<unsigned long long, std::shared_ptr<WebRequest>> waiting_;
};

}  // namespace zb::sdl
