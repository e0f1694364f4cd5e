// The review prompt: when it comes, and what like, dislike and later do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "shell/build_settings.h"
#include "shell/my_app_singleton.h"
#include "tests/settings/settings_world.h"

using settingstest::SettingsWorld;

namespace {

const char* kRequest = "Lines/generic/TheKingAndQueenRequestAReview";
const char* kNextTime = "Lines/generic/reviewNextTime";

// The list is kept in a local so that both iterators come from the same container. The clip must
// match by its whole path.
bool playedClip(const SettingsWorld& w, const char* clip) {
    auto p = w.played();
    return std::find(p.begin(), p.end(), clip) != p.end();
}

}  // namespace

// One world stands for one run, so the count of prompts carries over from round to round: the
// first two end scenes ask and the third does not.
TEST(ReviewPrompt, PromptsAtTheFirstTwoEndScenesOfARunWhileTheAnswerIsLater) {
    SettingsWorld w;
    for (int endScene = 1; endScene <= 3; ++endScene) {
        SCOPED_TRACE("end scene " + std::to_string(endScene));
        // Forgets the clips of the round before; otherwise the request played in round 2 would
        // still be found in round 3.
        w.clearEvents();
        w.reachEndScene();
        bool expected = endScene <= 2;
        EXPECT_EQ(w.popupShown(), expected);
        EXPECT_EQ(playedClip(w, kRequest), expected);
        // The third round has no popup, so there is no button to tap.
        if (!expected) break;
        w.tapPopup("Later");
        EXPECT_EQ(w->sceneName(), "MainMenu");
        EXPECT_TRUE(playedClip(w, kNextTime));
        // Later moves the counter on by one, to 1 and then 2, and 2 is where the prompting stops.
        EXPECT_EQ(MyAppSingleton::Instance()->reviewCounter, endScene);
        // Later is not an answer: nothing is stored, which is what lets a later run ask again.
        EXPECT_FALSE(w->preferences().has("reviewed"));
    }
}

// The counter belongs to the run and not to the preference folder. Two Laters use up the first
// run, and a new world on the same folder asks again.
TEST(ReviewPrompt, ANewRunAsksAgainAfterTwoLaters) {
    std::string data = zb::test::tempDir("review-runs");
    {
        SettingsWorld w(data);
        for (int i = 0; i < 2; ++i) {
            w.reachEndScene();
            w.tapPopup("Later");
        }
    }
    SettingsWorld relaunched(data);
    relaunched.reachEndScene();
    EXPECT_TRUE(relaunched.popupShown());
    std::filesystem::remove_all(data);
}

TEST(ReviewPrompt, ComesOnlyAtTheEndSceneAndNeverOnceAnswered) {
    {
        SettingsWorld w;
        ASSERT_TRUE(w.load("MainMenu"));
        ASSERT_TRUE(w.load("settings_temp"));
        EXPECT_FALSE(w.popupShown());
        EXPECT_FALSE(playedClip(w, kRequest));
    }
    {
        SettingsWorld w;
        // Stored before the end scene is reached, because the prompt is decided on arrival there.
        w->preferences().setInt("reviewed", 1);
        w.reachEndScene();
        EXPECT_FALSE(w.popupShown());
        EXPECT_FALSE(playedClip(w, kRequest));
    }
}

TEST(ReviewPrompt, TheBackdropKeepsTapsOffTheEndScene) {
    SettingsWorld w;
    w.reachEndScene();
    // The button lies under the popup's backdrop, so the tap must not reach it and the scene must
    // stay.
    w.tap("UI Root/HomeButton");
    w.frame();
    EXPECT_EQ(w->sceneName(), "GameEnd");
    EXPECT_TRUE(w.popupShown());
}

TEST(ReviewPrompt, LikeStoresReviewedThenOpensTheRatingPageOfTheStore) {
    const std::string id = BuildSettings::current().gplayId;
    const std::string amazon = BuildSettings::current().amazonId;
    struct Case {
        const char* flavour;
        std::string appId;
        std::string url;  // "" = none opened
    };
    // The Huawei link is built from gplayId plus ".huawei", not from the identifier the platform
    // reports: the last row reports "org.other.app" and still opens the same page.
    const Case cases[] = {
        {"google", id, "market://details?id=" + id},
        {"amazon", amazon, "amzn://apps/android?p=" + amazon},
        {"samsung", id + ".gs", "samsungapps://AppRating/" + id + ".gs"},
        {"huawei", id + ".huawei", "appmarket://details?id=" + id + ".huawei"},
        // Any flavour but google and amazon that is not the Samsung app: the Huawei page.
        {"samsung", id, "appmarket://details?id=" + id + ".huawei"},
        {"", "org.other.app", "appmarket://details?id=" + id + ".huawei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flavour) + " / " + c.appId);
        SettingsWorld w;
        w.storeBuild(c.flavour, c.appId);
        w.reachEndScene();
        w.tapPopup("Like");
        EXPECT_EQ(w.native().urls, std::vector<std::string>{c.url});
        EXPECT_EQ(w->preferences().getInt("reviewed"), 1);
        int stored = w.indexOf("pref", "key", "reviewed");
        // indexOf gives -1 for a missing event, and -1 would pass as earlier than the link, so the
        // write must be proved first. A missing link makes the comparison below fail by itself.
        ASSERT_GE(stored, 0);
        EXPECT_LT(stored, w.indexOf("url", "url", c.url));
        EXPECT_EQ(w->sceneName(), "MainMenu");
    }
}

TEST(ReviewPrompt, AStoreIdentifierThatIsNotOneOpensNoLink) {
    // The rows hold a space, an extra query parameter, a slash and no text at all. In each case
    // the answer is stored and the child gets back to the menu, but no link opens and an error is
    // logged.
    for (const char* bad : {"com.zibbleton halloween", "x&url=http://evil.example", "a/b", ""}) {
        SCOPED_TRACE(bad);
        SettingsWorld w;
        // Changed after the world is built, so the world has already saved the real settings and
        // puts them back when it goes.
        BuildSettings::current().gplayId = bad;
        w.reachEndScene();
        w.tapPopup("Like");
        EXPECT_TRUE(w.native().urls.empty());
        EXPECT_EQ(w->preferences().getInt("reviewed"), 1);  // answered all the same
        EXPECT_EQ(w->sceneName(), "MainMenu");
        EXPECT_FALSE(w.logs(zb::LogLevel::Error).empty());
    }
}

TEST(ReviewPrompt, DislikeStoresReviewedAndPreparesTheMail) {
    SettingsWorld w;
    w.storeBuild("google", BuildSettings::current().gplayId);
    w.native().hasMail = false;  // not asked here: the composer decides
    w.reachEndScene();
    w.tapPopup("Dislike");
    EXPECT_EQ(w->preferences().getInt("reviewed"), 1);
    ASSERT_EQ(w.native().mails.size(), 1u);
    const zb::MailRequest& m = w.native().mails[0];
    EXPECT_EQ(m.subject, "Zibbleton google 1.2");
    EXPECT_EQ(m.body,
              "Sorry to hear you did not like our app, please tell us why and we will do our best to resolve the issue "
              "in our next update!");
    EXPECT_EQ(m.to, std::vector<std::string>{BuildSettings::current().supportAddress});
    // hasMail is false, yet no alert appears, unlike on the contact button, which checks for an
    // account first.
    EXPECT_TRUE(w.native().alerts.empty());
    EXPECT_EQ(w->sceneName(), "MainMenu");

    // Answered for good: the next end scene does not ask.
    w.reachEndScene();
    // Reaching the end scene again in the same run shows that the stored answer silences the
    // prompt, as only one of the two prompts has been used.
    EXPECT_FALSE(w.popupShown());
}
