// Downloads against a local HTTP server on loopback: each outcome yields its error text and
// completes through poll() on this thread; nothing hangs.
#include <gtest/gtest.h>

#include "tests/support/files.h"
#include <httplib.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/sdl/curl_web_client.h"

namespace {

using zb::WebRequest;

using zb::test::closedLoopbackPort;

// Each test gets its own server on its own thread. The handlers run on the server's threads, so
// the state they share with the test, released, is guarded by m.
class WebDownload : public ::testing::Test {
protected:
    // The handlers are registered before the listening thread starts, so no request can meet a
    // half-filled table.
    void SetUp() override {
        server.Get("/text",
                   [](const httplib::Request&, httplib::Response& r) { r.set_content("hello zibbleton", "text/plain"); });
        server.Get("/bytes", [](const httplib::Request&, httplib::Response& r) {
            // The length is given because the first byte is zero: without it the string would end
            // there and be empty.
            r.set_content(std::string("\x00\x01\xff\x7f", 4), "application/octet-stream");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(5000, 'x'), "text/plain");
        });
        server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& r) {
            // No length given: only counting the bytes as they come can stop this one.
            r.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                // Five chunks of 1000 bytes: under a limit of 2000 the third one crosses it.
                std::string chunk(1000, 'y');
                for (int i = 0; i < 5; ++i) sink.write(chunk.data(), chunk.size());
                sink.done();
                return true;
            });
        });
        // Holds the answer back until TearDown sets released, or for 10 seconds at most. That is
        // longer than the 3 second limit of the outcomes test, so the client gives up first.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            std::unique_lock lock(m);
            cv.wait_for(lock, std::chrono::seconds(10), [this] { return released; });
            r.set_content("late", "text/plain");
        });
        server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("ftp://127.0.0.1/file"); });
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
        server.Get("/to-text", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/text"); });
        // The system picks a free port, so parallel runs don't collide. Binding here, before the
        // thread starts, means url() has the port at once.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits up to about a second for the server to report that it runs, so that neither a
        // request nor stop() comes ahead of it.
        for (int i = 0; i < 500 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    void TearDown() override {
        {
            // The flag changes under the lock, so a handler between its check and its sleep can't
            // miss the wake-up. Releasing comes before stop and join, which would otherwise have
            // to sit out a slow handler's 10 seconds.
            std::lock_guard lock(m);
            released = true;
        }
        cv.notify_all();
        server.stop();
        // A std::thread destroyed while still joinable ends the program, so the join has to come
        // before the fixture goes.
        thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Polls like the engine's frames until the request is done (a safety bound, not a timing check).
    static void finish(zb::sdl::CurlWebClient& web, const WebRequest& r) {
        // Gives up after 3000 rounds of 5 ms, at least 15 seconds, and returns with done still
        // false; the caller has to check it.
        for (int i = 0; i < 3000 && !r.done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            web.poll();
        }
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex m;
    std::condition_variable cv;
    bool released = false;
};

TEST_F(WebDownload, EachOutcomeHasItsErrorText) {
    // An empty error means the request must succeed. A status of 0 means no status is checked, for
    // cases where no answer arrives. Failed requests are expected to leave an empty body, even
    // when part of one was received.
    struct Case {
        std::string name, url;
        WebRequest::Kind kind;
        std::string error;
        long status;
        std::string body;
    };
    // Nothing listens on this port, so the connection is refused at once instead of running into
    // the timeout.
    std::string refused = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/x";
    std::vector<Case> cases = {
        {"text", url("/text"), WebRequest::Kind::Text, "", 200, "hello zibbleton"},
        {"bytes", url("/bytes"), WebRequest::Kind::Bytes, "", 200, std::string("\x00\x01\xff\x7f", 4)},
        {"redirect within http", url("/to-text"), WebRequest::Kind::Text, "", 200, "hello zibbleton"},
        {"missing", url("/nothing"), WebRequest::Kind::Text, "HTTP 404", 404, ""},
        {"refused", refused, WebRequest::Kind::Text, "connection refused", 0, ""},
        {"slow", url("/slow"), WebRequest::Kind::Text, "timed out", 0, ""},
        {"oversize with a length", url("/big"), WebRequest::Kind::Text, "too large", 200, ""},
        {"oversize in chunks", url("/big-chunked"), WebRequest::Kind::Bytes, "too large", 200, ""},
        {"redirect to ftp", url("/to-ftp"), WebRequest::Kind::Text, "redirect to a non-http scheme", 302, ""},
        {"redirect to file", url("/to-file"), WebRequest::Kind::Text, "redirect to a non-http scheme", 302, ""},
        {"not http at all", "file:///etc/passwd", WebRequest::Kind::Text, "not an http(s) address", 0, ""},
    };
    zb::WebLimits limits;
    limits.connectTimeoutMs = 2000;
    limits.totalTimeoutMs = 3000;  // roomy: the slow handler never answers, the others must not time out under load
    // Lies between the 15 bytes of the text answer and the 5000 of the two big ones.
    limits.maxBytes = 2000;
    zb::sdl::CurlWebClient web(nullptr, limits);
    // All at once: they run side by side on the worker.
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (auto& c : cases) requests.push_back(web.get(c.url, c.kind));
    // This thread has not called poll() yet, so even a download that has already ended on the
    // worker must not show as done.
    for (auto& r : requests) EXPECT_FALSE(r->done) << "completes only in poll()";
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const WebRequest& r = *requests[i];
        // Each poll() serves the whole client, so waiting for one request may finish later ones
        // too; their turn then returns at once.
        finish(web, r);
        ASSERT_TRUE(r.done) << c.name;
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_EQ(r.ok, c.error.empty()) << c.name;
        if (c.status) {
            EXPECT_EQ(r.status, c.status) << c.name;
        }
        // The kind decides which field holds the body; bytes are turned into a string so that one
        // comparison serves both, zero bytes included.
        std::string body = c.kind == WebRequest::Kind::Text ? r.text : std::string(r.bytes.begin(), r.bytes.end());
        EXPECT_EQ(body, c.body) << c.name;
    }
    EXPECT_EQ(web.waiting(), 0u);
}

// The client is held by pointer so that it can be destroyed in mid-download, while the server is
// still up and its handler may be waiting.
TEST_F(WebDownload, ShutsDownWithDownloadsRunning) {
    auto web = std::make_unique<zb::sdl::CurlWebClient>(nullptr, zb::WebLimits{});
    auto r = web->get(url("/slow"), WebRequest::Kind::Text);
    web.reset();  // must not wait for the slow answer (its 20 s limit) nor crash
    // The test's own pointer keeps the request readable after the client is gone. No poll() ran,
    // so it must not have been completed by the shutdown.
    EXPECT_FALSE(r->done);
}

}  // namespace
