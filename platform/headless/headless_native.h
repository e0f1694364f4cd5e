// The headless native bridge: records what was asked, opens nothing. Mail availability and
// the composer's answer are set by the test.
#pragma once
#include <vector>

#include "platform/native/native_bridge.h"

namespace zb {

class HeadlessNative : public NativeBridge {
public:
    bool hasMail = true;
    MailResult mailAnswer = MailResult::Sent;
    bool screenNeverSleeps = false;
    std::vector<std::string> urls;
    std::vector<MailRequest> mails;
    struct Alert {
        std::string title, message, button;
    };
    std::vector<Alert> alerts;

    void openUrl(const std::string& url) override { urls.push_back(url); }
    bool mailAvailable() override { return hasMail; }
    void composeMail(const MailRequest& mail, std::function<void(MailResult)> done) override {
        mails.push_back(mail);
        if (done) done(mailAnswer);
    }
    void alert(const std::string& t, const std::string& m, const std::string& b) override { alerts.push_back({t, m, b}); }
    void setScreenNeverSleeps(bool never) override { screenNeverSleeps = never; }
};

}  // namespace zb
