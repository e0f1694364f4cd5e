// The SDL native bridge: only http(s) and mailto reach the system, and mail completion comes
// later through poll(), Sent when the link opened and Failed when it did not.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_native_bridge.h"

namespace {

using zb::MailResult;
using zb::sdl::SdlNativeBridge;

TEST(SdlNativeBridge, OpensOnlyWebAndMailLinks) {
    zb::Log log;
    SdlNativeBridge bridge(&log);
    std::vector<std::string> opened;
    bridge.opener = [&](const std::string& url) {
        opened.push_back(url);
        return 0;
    };
    // The scheme is matched without regard to case, and a space or line break rejects a link even
    // when its scheme is allowed.
    for (std::string url :
         {"https://zibbleton.example/a?b=c", "HTTP://x.example", "mailto:a@b.example", "file:///etc/passwd",
          "javascript:alert(1)", "/usr/bin/xterm", "https://x.example/a b", "https://x.example/\nrm"})
        bridge.openUrl(url);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://zibbleton.example/a?b=c", "HTTP://x.example", "mailto:a@b.example"}));
}

TEST(SdlNativeBridge, OpensTheStoreSchemesItIsGivenAndNoOthers) {
    zb::Log log;
    zb::sdl::NativeOptions options;
    options.extraSchemes = {"market", "amzn"};
    SdlNativeBridge bridge(&log, options);
    std::vector<std::string> opened;
    bridge.opener = [&](const std::string& url) {
        opened.push_back(url);
        return 0;
    };
    // A scheme has to match whole: "marketing" begins with "market" but is refused. An extra
    // scheme does not lift the ban on spaces either.
    for (std::string url : {"market://details?id=com.zibbleton.halloween", "amzn://apps/android?p=a.b", "marketing://x",
                            "samsungapps://AppRating/a.b", "market://details?id=a b"})
        bridge.openUrl(url);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"market://details?id=com.zibbleton.halloween", "amzn://apps/android?p=a.b"}));
}

TEST(SdlNativeBridge, MailCompletesOnPollWithTheOpenersAnswer) {
    zb::Log log;
    for (bool opens : {true, false}) {
        // A new bridge for each answer, so no completion is carried over from the round before.
        SdlNativeBridge bridge(&log);
        std::string link;
        bridge.opener = [&](const std::string& url) {
            link = url;
            return opens ? 0 : -1;
        };
        std::vector<MailResult> results;
        bridge.composeMail({"Hi & bye?", "line 1\nline 2", {"support@zibbleton.example"}},
                           [&](MailResult r) { results.push_back(r); });
        EXPECT_TRUE(results.empty()) << "never from inside composeMail";
        bridge.poll();
        EXPECT_EQ(results, std::vector<MailResult>{opens ? MailResult::Sent : MailResult::Failed});
        // The subject's & becomes %26 and its ? becomes %3F; a bare & would end the subject and
        // begin another field. Spaces turn into %20 and the line break into %0A.
        EXPECT_EQ(link, "mailto:support@zibbleton.example?subject=Hi%20%26%20bye%3F&body=line%201%0Aline%202");
        // The first poll must have removed the completion, or the callback would run again here.
        bridge.poll();
        EXPECT_EQ(results.size(), 1u) << "once";
    }
    zb::sdl::NativeOptions without;
    without.mailAvailable = false;
    SdlNativeBridge noMail(&log, without);
    bool opened = false;
    noMail.opener = [&](const std::string&) {
        opened = true;
        return 0;
    };
    // Starts as Sent, so the Failed expected below can only have come from the callback.
    MailResult result = MailResult::Sent;
    EXPECT_FALSE(noMail.mailAvailable());
    // With mail switched off the caller still gets an answer, by the end of poll() at the latest,
    // and the opener is not called at all.
    noMail.composeMail({"s", "b", {"a@b.example"}}, [&](MailResult r) { result = r; });
    noMail.poll();
    EXPECT_EQ(result, MailResult::Failed);
    EXPECT_FALSE(opened);
}

}  // namespace
