// What the game asks of the operating system: open a URL, mail, a one-button alert, the
// screen sleep time-out and quitting. Each backend answers it its own way.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace zb {

struct MailRequest {
    std::string subject;
    std::string body;
    std::vector<std::string> to;
};

enum class MailResult { Sent, Cancelled, Failed };

class NativeBridge {
public:
    virtual ~NativeBridge() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual bool mailAvailable() = 0;
    // done runs on the main thread when the composer closes.
    virtual void composeMail(const MailRequest& mail, std::function<void(MailResult)> done) = 0;
    virtual void alert(const std::string& title, const std::string& message, const std::string& button) = 0;
    virtual void setScreenNeverSleeps(bool never) = 0;
};

// Builds a mailto: link with every field percent-encoded.
std::string mailtoLink(const MailRequest& mail);
std::string percentEncode(const std::string& text);

}  // namespace zb
