#include "shell/review.h"

#include "framework/shared_feedback.h"
#include "platform/core/engine.h"
#include "platform/native/system.h"
#include "shell/contact_mail.h"
#include "shell/my_app_singleton.h"

namespace {

const char* kPopup = "Prefabs/Review_Popup";
const char* kNoMail = "No email account has been setup on this device";

}  // namespace

// The prompt comes at the end scene until it was answered with like or dislike, and at most
// twice per run after "later".
bool reviewDueAtStart(zb::Engine& e) {
    if (e.sceneName() == "FirstScene") return false;
    if (e.preferences().has("reviewed")) return false;
    auto* app = MyAppSingleton::Instance();
    if (!app || app->reviewCounter > 1) return false;
    return e.sceneName() == "GameEnd";
}

void showReviewPrompt(zb::Engine& e) {
    if (auto* voice = SharedFeedback::instance()) voice->RequestReviewAudio();
    zb::Object* root = e.findByName("UI Root");
    if (!root) {
        e.log().error("review: no \"UI Root\" in scene '" + e.sceneName() + "' to show the pop-up under");
        return;
    }
    e.instantiateUnder(kPopup, root);
}

void contactUs(zb::Engine& e, const std::string& huaweiID, const std::string& samsungID, zb::Weak<zb::Component> owner,
               std::function<void(zb::MailResult)> finished) {
    if (!zb::mailAvailable(e)) {
        zb::showAlert(e, "Error", kNoMail, "OK");
        return;
    }
    zb::composeMail(e, contactMail(storeFacts(e, huaweiID, samsungID)),
                    [&e, owner, finished = std::move(finished)](zb::MailResult r) {
                        if (!owner) return;
                        // A desktop whose mail link opens nothing: the same alert as a device without mail.
                        if (r == zb::MailResult::Failed) zb::showAlert(e, "Error", kNoMail, "OK");
                        if (finished) finished(r);
                    });
}
