// Web downloads in the browser: the page's own fetch, so the browser's network, caches and
// security rules apply. http and https only, a total time-out (the browser has no separate
// connect time-out) and a size cap, pictures checked before they are handed over. fetch calls
// back on the main thread; poll() hands finished downloads to their WebRequest.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/native/web.h"

namespace zb::web {

class FetchWebClient : public WebClient {
public:
    explicit FetchWebClient(Log* log = nullptr, WebLimits limits = {});
    ~FetchWebClient() override;
    FetchWebClient(const FetchWebClient&) = delete;
    FetchWebClient& operator=(const FetchWebClient&) = delete;

    std::shared_ptr<WebRequest> get(const std::string& url, WebRequest::Kind kind) override;
    void poll() override;
    size_t waiting() const { return waiting_.size(); }

    // From the page's script: a download finished (error empty on success).
    void finished(unsigned id, long status, std::string error, std::string body);

private:
    struct Result {
        unsigned id = 0;
        long status = 0;
        std::string error;
        std::string body;
    };
    Log* log_;
    WebLimits limits_;
    unsigned clientId_ = 0;
    unsigned nextId_ = 1;
    std::vector<Result> results_;
    std::unordered_map<unsigned, std::shared_ptr<WebRequest>> waiting_;
};

// True for the addresses a download may go to: http:// and https://.
bool fetchableUrl(const std::string& url);

}  // namespace zb::web
