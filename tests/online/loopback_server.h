// A small HTTP server on loopback for the online tests: each path answers with a body, an
// HTTP error, a body cut short, or never (until the server stops). Counts the hits per path.
#pragma once
#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace zb::test {

class LoopbackServer {
public:
    enum class Answer { Body, Cut, Hang };
    struct Route {
        std::string body;
        int status = 200;
        Answer answer = Answer::Body;
    };

    LoopbackServer();
    ~LoopbackServer();
    void set(const std::string& path, Route r);
    void remove(const std::string& path);
    int hits(const std::string& path);
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // An address on a port nobody listens on.
    static std::string refusedUrl();

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex m_;
    std::condition_variable cv_;
    bool stopping_ = false;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
};

}  // namespace zb::test
