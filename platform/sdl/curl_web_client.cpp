// libcurl downloads on a worker thread (see curl_web_client.h).
#include "platform/sdl/curl_web_client.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>

#include "platform/sdl/curl_library.h"

#include "platform/sdl/sdl_log.h"

namespace zb::sdl {

namespace {

// Runs downloads on one worker thread and hands their results to the main thread. get() notes the
// request in waiting_ and queues a job; work() takes the jobs, drives them through one libcurl
// multi handle and calls finish(), which turns each outcome into a Result; poll() then completes
// the requests. Jobs, results and stopping_ are shared under mutex_, while waiting_ and nextId_
// belong to the main thread alone. curl_ is set together with multi_, so the main thread may use
// it only after seeing multi_ non-null.
bool httpUrl(const std::string& url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace

// One running download. libcurl keeps raw pointers to this object and to errorText, so it lives on
// the heap and must outlast its easy handle.
struct CurlWebClient::Transfer {
    unsigned long long id = 0;
    CURL* easy = nullptr;
    std::string body;
    long long maxBytes = 0;
    WebRequest::Kind kind = WebRequest::Kind::Text;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    static size_t onData(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t n = size * count;
        // Checked before appending, so body never grows past maxBytes: with 900 bytes held and a
        // limit of 1000, a block of 200 is refused and 900 remain.
        if (static_cast<long long>(t->body.size() + n) > t->maxBytes) {
            t->tooLarge = true;
            return 0;  // stops the transfer
        }
        t->body.append(data, n);
        return n;
    }
};

CurlWebClient::CurlWebClient(Log* log, WebLimits limits) : log_(log), limits_(limits) {}

void CurlWebClient::start() {
    if (started_) return;
    started_ = true;
    // libcurl is loaded on the worker: loading it takes longer than a frame.
    worker_ = std::thread([this] { work(); });
}

CurlWebClient::~CurlWebClient() {
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        multi = static_cast<CURLM*>(multi_);
    }
    if (multi) curl_->multi_wakeup(multi);
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    // Read again after the join, because the worker may have set multi_ since the first look; by
    // now no other thread uses it.
    if (multi_) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<WebRequest> CurlWebClient::get(const std::string& url, WebRequest::Kind kind) {
    auto request = std::make_shared<WebRequest>();
    request->url = url;
    request->kind = kind;
    unsigned long long id = nextId_++;
    waiting_[id] = request;
    if (!httpUrl(url)) {
        // Refused through the queue like other failures, so the request finishes in poll() and not
        // before the caller has it.
        push({id, "not an http(s) address", {}, 0});
        return request;
    }
    start();
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, url, kind});
        multi = static_cast<CURLM*>(multi_);
    }
    // Null means the worker is still loading, and looks at jobs_ once that ends, or sits in
    // failAll() waiting on wake_.
    if (multi) curl_->multi_wakeup(multi);
    else wake_.notify_all();
    return request;
}

void CurlWebClient::push(Result r) {
    std::lock_guard lock(mutex_);
    results_.push_back(std::move(r));
}

void CurlWebClient::poll() {
    std::vector<Result> ready;
    std::string failed;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that finishing requests and logging happen without the lock, which the
        // worker needs for push().
        ready.swap(results_);
        if (!loadError_.empty() && !loadErrorTold_) failed = loadError_, loadErrorTold_ = true;
    }
    if (!failed.empty()) logLine(log_, LogLevel::Error, "web: " + failed + "; downloads fail");
    for (auto& r : ready) {
        auto it = waiting_.find(r.id);
        if (it == waiting_.end()) continue;
        WebRequest& req = *it->second;
        if (!req.finish(r.status, std::move(r.error), std::move(r.body)))
            logLine(log_, LogLevel::Warning, "download " + req.url.substr(0, 200) + " failed: " + req.error);
        waiting_.erase(it);
    }
}

// Runs on the worker while the easy handle still exists, since easy_getinfo() needs it. An HTTP
// status of 400 or more wins over the transfer's own code, so a 404 page cut off for its size is
// reported as HTTP 404. The result carries a body only on success.
void CurlWebClient::finish(Transfer& t, int code) {
    Result r;
    r.id = t.id;
    curl_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    auto cc = static_cast<CURLcode>(code);
    if (r.status >= 400) {
        r.error = "HTTP " + std::to_string(r.status);
    } else if (t.tooLarge || cc == CURLE_FILESIZE_EXCEEDED) {
        r.error = "too large";
    } else if (cc == CURLE_OK) {
        // CURLE_OK only says that the transfer completed; a 304, say, still counts as a failure
        // here.
        if (r.status < 200 || r.status >= 300) r.error = "HTTP " + std::to_string(r.status);
        else r.body = std::move(t.body);
        // A picture is decoded once here, on the worker, so a bomb never reaches the main thread.
        std::string why;
        if (r.error.empty() && t.kind == WebRequest::Kind::Picture &&
            !checkPicture(std::vector<unsigned char>(r.body.begin(), r.body.end()), limits_.picture, why)) {
            r.error = "picture refused: " + why;
            r.body.clear();
        }
    } else {
        switch (cc) {
            case CURLE_COULDNT_CONNECT: {
                long os = 0;
                curl_->easy_getinfo(t.easy, CURLINFO_OS_ERRNO, &os);
                r.error = os == ECONNREFUSED ? "connection refused" : "could not connect";
                break;
            }
            case CURLE_OPERATION_TIMEDOUT: r.error = "timed out"; break;
            // Only http(s) addresses are started, so this is a redirect elsewhere.
            case CURLE_UNSUPPORTED_PROTOCOL: r.error = "redirect to a non-http scheme"; break;
            case CURLE_TOO_MANY_REDIRECTS: r.error = "too many redirects"; break;
            case CURLE_COULDNT_RESOLVE_HOST: r.error = "host not found"; break;
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CONNECT_ERROR:
            case CURLE_SSL_CACERT_BADFILE:
                r.error = std::string("TLS failure: ") + (t.errorText[0] ? t.errorText : curl_->easy_strerror(cc));
                break;
            default: r.error = t.errorText[0] ? t.errorText : curl_->easy_strerror(cc); break;
        }
    }
    push(std::move(r));
}

bool CurlWebClient::load() {
    std::string error;
    const CurlLibrary* lib = curlLibrary(error);
    CURLM* multi = lib ? lib->multi_init() : nullptr;
    if (lib && !multi) error = "downloads are not available";
    // Locked only from here on, so get() on the main thread is not held up while the library
    // loads.
    std::lock_guard lock(mutex_);
    if (!multi) {
        loadError_ = error.empty() ? "downloads are not available" : error;
        return false;
    }
    curl_ = lib;
    multi_ = multi;
    return true;
}

void CurlWebClient::failAll() {
    // Without libcurl every download fails with the reason, as it is asked for.
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition is tested before waiting, so jobs queued during load() are answered too,
        // though their notify came before anyone waited.
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        for (auto& job : jobs_) results_.push_back({job.id, loadError_, {}, 0});
        jobs_.clear();
    }
}

void CurlWebClient::work() {
    if (!load()) {
        failAll();
        return;
    }
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    for (;;) {
        std::deque<Job> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            fresh.swap(jobs_);
        }
        for (auto& job : fresh) {
            auto t = std::make_unique<Transfer>();
            t->id = job.id;
            t->maxBytes = limits_.maxBytes;
            t->kind = job.kind;
            t->easy = curl_->easy_init();
            if (!t->easy) {
                push({job.id, "downloads are not available", {}, 0});
                continue;
            }
            CURL* e = t->easy;
            // libcurl copies this string, so the job need not outlive the loop.
            curl_->easy_setopt(e, CURLOPT_URL, job.url.c_str());
            curl_->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
            curl_->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
            curl_->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
            curl_->easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
            // Acts on the size the server announces, while onData() counts the bytes as they
            // arrive, after any decompression asked for below.
            curl_->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
            // Keeps libcurl from using signals for time-outs, which does not go well with threads.
            curl_->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
            curl_->easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
            curl_->easy_setopt(e, CURLOPT_USERAGENT, "Zibbleton");
            curl_->easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
            curl_->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onData);
            curl_->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
            if (curl_->multi_add_handle(multi, e) != CURLM_OK) {
                curl_->easy_cleanup(e);
                push({job.id, "downloads are not available", {}, 0});
                continue;
            }
            running[e] = std::move(t);
        }
        int active = 0;
        curl_->multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_->multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = running.find(msg->easy_handle);
            if (it == running.end()) continue;
            // finish() must come first: it uses the handle, and msg is no longer valid after the
            // removal. The Transfer goes last, as the handle points into it.
            finish(*it->second, msg->data.result);
            curl_->multi_remove_handle(multi, it->first);
            curl_->easy_cleanup(it->first);
            running.erase(it);
        }
        // Waits for network activity, or a second at most. A multi_wakeup() sent since the last
        // poll makes this return at once, so a job queued meanwhile is not kept waiting.
        curl_->multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Reached on stopping; no results are pushed for these. The easy handles must leave the multi
    // handle before the destructor frees it.
    for (auto& [e, t] : running) {
        curl_->multi_remove_handle(multi, e);
        curl_->easy_cleanup(e);
    }
}

}  // namespace zb::sdl
