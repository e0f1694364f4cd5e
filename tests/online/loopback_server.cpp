/*
 * Answers GET requests on a free loopback port from a table of routes that tests may change while
 * the server runs. The constructor registers one catch-all handler, binds the port and runs the
 * listen loop on its own thread; the handler copies the route under the mutex and fills in an
 * ordinary or cut answer after letting it go. The same mutex guards the hit counts and the stop
 * flag. The destructor sets that flag before it stops the server, so a held request wakes and the
 * thread can be joined.
 */
#include "tests/online/loopback_server.h"

#include "tests/support/files.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace zb::test {

LoopbackServer::LoopbackServer() {
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        Route r;
        {
            std::unique_lock lock(m_);
            // Counted before the lookup, so requests that end in a 404 or hang count too.
            ++hits_[req.path];
            auto it = routes_.find(req.path);
            if (it == routes_.end()) {
                res.status = 404;
                return;
            }
            r = it->second;
            if (r.answer == Answer::Hang) {
                // Waiting gives up the mutex, so other requests and set() go on meanwhile;
                // stopping_ ends the wait before its 20 s are over.
                cv_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_; });
                res.status = 503;
                return;
            }
        }
        res.status = r.status;
        if (r.answer == Answer::Cut) {
            // Promises twice the body, sends it once, then drops the connection.
            std::string body = r.body;
            // A 10-byte body is announced as 20: the call at offset 0 writes 10 bytes, the next
            // one comes with offset 10 and returns false.
            res.set_content_provider(body.size() * 2, "application/octet-stream",
                                     [body](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         sink.write(body.data(), body.size());
                                         return true;
                                     });
            return;
        }
        res.set_content(r.body, "application/octet-stream");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Gives the listen loop up to 500 x 2 ms, about a second, to come up before a test sends its
    // first request.
    for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(m_);
        stopping_ = true;
    }
    cv_.notify_all();
    server_.stop();
    thread_.join();
}

void LoopbackServer::set(const std::string& path, Route r) {
    std::lock_guard lock(m_);
    routes_[path] = std::move(r);
}

void LoopbackServer::remove(const std::string& path) {
    std::lock_guard lock(m_);
    routes_.erase(path);
}

int LoopbackServer::hits(const std::string& path) {
    std::lock_guard lock(m_);
    // A path that was never requested gets a new entry here and reads as 0.
    return hits_[path];
}

std::string LoopbackServer::refusedUrl() { return "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/d.json"; }

}  // namespace zb::test
