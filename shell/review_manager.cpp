/*
 * Carries out the answers of a pop-up that asks for a rating. started fills the store identifiers,
 * which the like and dislike paths later turn into a link or a mail. Those two paths pass through
 * GrownUpGate first, and only its callback stores "reviewed", so an unanswered gate leaves the
 * prompt due. Later, like and dislike each end by requesting "MainMenu".
 */
#include "shell/review_manager.h"

#include "framework/shared_feedback.h"
#include "platform/core/engine.h"
#include "platform/native/system.h"
#include "shell/build_settings.h"
#include "shell/contact_mail.h"
#include "shell/grown_up_gate.h"
#include "shell/my_app_singleton.h"
#include "shell/review_store_link.h"

void Review_Manager::bind(zb::Binder<Review_Manager>& b) {
    b.field("googleID", &Review_Manager::googleID)
        .field("samsungID", &Review_Manager::samsungID)
        .field("huaweiID", &Review_Manager::huaweiID)
        .field("amazonID", &Review_Manager::amazonID);
    b.op("LaterPressed", &Review_Manager::LaterPressed)
        .op("LikeAppPressed", &Review_Manager::LikeAppPressed)
        .op("DislikeAppPressed", &Review_Manager::DislikeAppPressed);
}

void Review_Manager::started() {
    if (auto* app = MyAppSingleton::Instance()) {
        googleID = app->GplayID();
        samsungID = app->SamsungID();
        huaweiID = app->HuaweiID();
    } else {
        // A pop-up outside the game (a trial scene): the build's own identifiers.
        engine().log().warn("review: no app object; the build's store identifiers are used");
        googleID = BuildSettings::current().gplayId;
        // The other identifiers are derived by suffix: "a.b" gives "a.b.gs" here and "a.b.huawei"
        // below.
        samsungID = googleID + ".gs";
        huaweiID = googleID + ".huawei";
    }
    amazonID = MyAppSingleton::amazonID();
}

void Review_Manager::LaterPressed() {
    // reviewDueAtStart stops prompting once this exceeds 1, so the second "later" is the last of
    // the run.
    if (auto* app = MyAppSingleton::Instance()) ++app->reviewCounter;
    if (auto* voice = SharedFeedback::instance()) voice->ReviewLaterAudio();
    engine().requestScene("MainMenu");
}

void Review_Manager::LikeAppPressed() {
    // The callback holds the pop-up weakly: if it is destroyed before the gate is passed, nothing
    // is stored or opened.
    zb::Weak<Review_Manager> self(this);
    GrownUpGate::ask(engine(), [self] {
        if (Review_Manager* m = self.get()) m->openRatingPage();
    });
}

void Review_Manager::openRatingPage() {
    auto& e = engine();
    object()->setActive(false);
    // Stored before the link is built, so the prompt counts as answered even when no valid link
    // results; `why` then goes to the log and the scene still changes.
    e.preferences().setInt("reviewed", 1);
    std::string why;
    std::string link = storeRatingLink(storeFacts(e, huaweiID, samsungID), {googleID, amazonID, samsungID, huaweiID}, why);
    if (link.empty()) e.log().error("review: no rating link opened: " + why);
    else zb::openUrl(e, link);
    e.requestScene("MainMenu");
}

void Review_Manager::DislikeAppPressed() {
    zb::Weak<Review_Manager> self(this);
    GrownUpGate::ask(engine(), [self] {
        if (Review_Manager* m = self.get()) m->mailSupport();
    });
}

void Review_Manager::mailSupport() {
    auto& e = engine();
    e.preferences().setInt("reviewed", 1);
    object()->setActive(false);
    zb::Weak<Review_Manager> self(this);
    zb::Engine* engine = &e;  // the pop-up is gone by the time a real composer answers
    // A failure is logged through the engine pointer even when the pop-up is gone;
    // OnFinishedSharing runs only if it still exists.
    zb::composeMail(e, dislikeMail(storeFacts(e, huaweiID, samsungID)), [self, engine](zb::MailResult r) {
        if (r == zb::MailResult::Failed) engine->log().warn("review: the support mail could not be opened on this system");
        if (Review_Manager* m = self.get()) m->OnFinishedSharing(r);
    });
    e.requestScene("MainMenu");
}

void Review_Manager::OnFinishedSharing(zb::MailResult) {}
