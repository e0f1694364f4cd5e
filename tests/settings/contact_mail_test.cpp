// The contact button's support mail, its subject per store build, and the alert without mail.
#include <gtest/gtest.h>

#include "shell/build_settings.h"
#include "tests/settings/settings_world.h"

using settingstest::SettingsWorld;

// Each row gets its own world and needs storeBuild before the tap, as the subject is made from the
// flavour, the reported identifier and the platform. The identifier is read once up front, since
// storeBuild leaves gplayId alone.
TEST(ContactMail, SubjectNamesTheStoreBuild) {
    const std::string id = BuildSettings::current().gplayId;
    struct Case {
        const char* flavour;
        std::string appId;
        bool android;
        const char* subject;
    };
    // The platform changes the google subject, which becomes "iOS" off Android, while the Huawei
    // row reads the same on both.
    const Case cases[] = {
        {"google", id, true, "Zibbleton - google 1.2"},
        {"amazon", id, true, "Zibbleton - amazon 1.2"},
        {"google", id, false, "Zibbleton - iOS 1.2"},
        {"samsung", id + ".gs", true, "Zibbleton - Samsung 1.2"},
        {"huawei", id + ".huawei", true, "Zibbleton - Huawei 1.2"},
        {"huawei", id + ".huawei", false, "Zibbleton - Huawei 1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flavour) + " / " + c.appId + (c.android ? " / android" : " / other"));
        SettingsWorld w;
        w.storeBuild(c.flavour, c.appId, c.android);
        ASSERT_TRUE(w.load("MainMenu"));
        w.tap("UI Root/ContactButton");
        // This has to be an assertion that stops the test, because the next line reads the first
        // mail.
        ASSERT_EQ(w.native().mails.size(), 1u);
        const zb::MailRequest& m = w.native().mails[0];
        EXPECT_EQ(m.subject, c.subject);
        EXPECT_EQ(m.body, "If you have any problems or suggestions feel free to let us know here!");
        EXPECT_EQ(m.to, std::vector<std::string>{BuildSettings::current().supportAddress});
        EXPECT_EQ(w->sceneName(), "MainMenu");
    }
}

TEST(ContactMail, WithoutAMailAccountTheMenusShowTheAlert) {
    for (const char* scene : {"MainMenu", "settings_temp"}) {
        SCOPED_TRACE(scene);
        SettingsWorld w;
        w.native().hasMail = false;
        ASSERT_TRUE(w.load(scene));
        w.tap("UI Root/ContactButton");
        // Without an account no mail request is made, unlike the desktop test below, where the
        // request goes out and then fails.
        EXPECT_TRUE(w.native().mails.empty());
        ASSERT_EQ(w.native().alerts.size(), 1u);
        EXPECT_EQ(w.native().alerts[0].title, "Error");
        EXPECT_EQ(w.native().alerts[0].message, "No email account has been setup on this device");
        EXPECT_EQ(w.native().alerts[0].button, "OK");
    }
}

// A desktop: the subject names the system it runs on, and a mail link that opens nothing shows
// the no-mail alert on contact and is logged on dislike.
TEST(ContactMail, OnADesktopTheSubjectNamesItsSystemAndAMailThatCannotOpenIsNotSilent) {
    SettingsWorld w;
    w.storeBuild("google", BuildSettings::current().gplayId, false);
    // storeBuild with android false writes "ios", so the platform must be set to "linux" after it,
    // not before.
    w->platform().platform = "linux";
    // The failure is in the answer to the request, so the mail is still recorded and the alert
    // comes on top of it.
    w.native().mailAnswer = zb::MailResult::Failed;
    ASSERT_TRUE(w.load("MainMenu"));
    w.tap("UI Root/ContactButton");
    w.frame();
    ASSERT_EQ(w.native().mails.size(), 1u);
    EXPECT_EQ(w.native().mails[0].subject, "Zibbleton - Linux 1.2") << "\"iOS\" only on iOS";
    ASSERT_EQ(w.native().alerts.size(), 1u) << "a mail link that opens nothing is not a silent success";
    EXPECT_EQ(w.native().alerts[0].message, "No email account has been setup on this device");

    w.reachEndScene();
    // A failed assertion inside reachEndScene returns from that helper alone, so the popup is
    // checked here before it is tapped.
    ASSERT_TRUE(w.popupShown());
    w.tap("UI Root/Review_Popup/Dislike");
    w.frame();
    // The world is still the one from the contact step, so its mail is counted too and the dislike
    // mail sits at index 1. Its subject has no dash.
    ASSERT_EQ(w.native().mails.size(), 2u);
    EXPECT_EQ(w.native().mails[1].subject, "Zibbleton Linux 1.2");
    bool logged = false;
    // One line holding the text is enough, wherever the text stands in it.
    for (auto& l : w.logs()) logged = logged || l.find("the support mail could not be opened") != std::string::npos;
    EXPECT_TRUE(logged);
}
