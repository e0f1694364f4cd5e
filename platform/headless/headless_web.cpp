/*
 * Each request is paired with a prepared response and queued, and repeated polls count it down and
 * finish it.
 */
#include "platform/headless/headless_web.h"

namespace zb {

std::shared_ptr<WebRequest> HeadlessWeb::get(const std::string& url, WebRequest::Kind kind) {
    requested.push_back(url);
    auto r = std::make_shared<WebRequest>();
    r->url = url;
    r->kind = kind;
    auto it = routes_.find(url);
    // The response is copied now, so changing the routes later does not affect a request already
    // under way.
    Response resp = it != routes_.end() ? it->second : Response{false, "", "could not connect", 1};
    pending_.push_back({r, resp});
    return r;
}

void HeadlessWeb::poll() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Counts before testing: frames = 3 finishes on the third poll, and 1 or less on the
        // first.
        if (--it->response.frames > 0) {
            ++it;
            continue;
        }
        auto& r = *it->request;
        const Response& resp = it->response;
        std::string error = resp.ok ? "" : (resp.error.empty() ? "failed" : resp.error);
        std::string why;
        if (resp.ok && r.kind == WebRequest::Kind::Picture &&
            !checkPicture(std::vector<unsigned char>(resp.body.begin(), resp.body.end()), limits.picture, why))
            error = "picture refused: " + why;
        // A refused picture still reports status 200; only the error text tells it apart.
        r.finish(resp.ok ? 200 : 0, std::move(error), resp.body);  // the body is kept only on success
        it = pending_.erase(it);
    }
}

}  // namespace zb
