// The headless web: answers downloads from responses the test provides, after a number of
// frames; anything else fails as if there were no network.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/web.h"

namespace zb {

class HeadlessWeb : public WebClient {
public:
    struct Response {
        bool ok = true;
        std::string body;
        std::string error;
        int frames = 1;  // frames until it completes
    };
    void serve(const std::string& url, Response r) { routes_[url] = std::move(r); }
    void fail(const std::string& url, const std::string& error) { routes_[url] = {false, "", error, 1}; }
    void clear() { routes_.clear(); }
    std::vector<std::string> requested;
    WebLimits limits;  // the picture cap applies here as in the real client
    double clock = 0;  // seconds on this client's steady clock; a test moves it, frames do not
    double seconds() const override { return clock; }

    std::shared_ptr<WebRequest> get(const std::string& url, WebRequest::Kind kind) override;
    void poll() override;

private:
    struct Pending {
        std::shared_ptr<WebRequest> request;
        Response response;
    };
    std::map<std::string, Response> routes_;
    std::vector<Pending> pending_;
};

}  // namespace zb
