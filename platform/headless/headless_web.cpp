#include "platform/headless/headless_web.h"

namespace zb {

std::shared_ptr<WebRequest> HeadlessWeb::get(const std::string& url, WebRequest::Kind kind) {
    requested.push_back(url);
    auto r = std::make_shared<WebRequest>();
    r->url = url;
    r->kind = kind;
    auto it = routes_.find(url);
    Response resp = it != routes_.end() ? it->second : Response{false, "", "could not connect", 1};
    pending_.push_back({r, resp});
    return r;
}

void HeadlessWeb::poll() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (--it->response.frames > 0) { ++it; continue; }
        auto& r = *it->request;
        r.ok = it->response.ok;
        r.error = it->response.ok ? "" : (it->response.error.empty() ? "failed" : it->response.error);
        if (r.ok) {
            if (r.kind == WebRequest::Kind::Text) r.text = it->response.body;
            else r.bytes.assign(it->response.body.begin(), it->response.body.end());
            r.status = 200;
            std::string why;
            if (r.kind == WebRequest::Kind::Picture && !checkPicture(r.bytes, limits.picture, why)) {
                r.ok = false;
                r.error = "picture refused: " + why;
                r.bytes.clear();
            }
        }
        r.done = true;
        it = pending_.erase(it);
    }
}

}  // namespace zb
