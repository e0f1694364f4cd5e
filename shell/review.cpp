#include "shell/review.h"

#include "platform/core/engine.h"
#include "platform/native/system.h"
#include "shell/contact_mail.h"
#include "shell/level_loader.h"
#include "shell/my_app_singleton.h"

namespace {

const char* kPopup = "Prefabs/Review_Popup";
const char* kNoMail = "No email account has been setup on this device";

}  // namespace

// The prompt comes at the end scene until it was answered with like or dislike, and at most
// twice per run after "later".
void reviewCheckAtStart(LevelLoader& loader) {
    auto& e = loader.engine();
    if (e.sceneName() == "FirstScene") return;
    if (e.preferences().has("reviewed")) return;
    auto* app = MyAppSingleton::Instance();
    if (!app || app->reviewCounter > 1) return;
    if (e.sceneName() != "GameEnd") return;
    loader.ReviewAppPressed();
}

void reviewAppPressed(LevelLoader& loader) {
    auto& e = loader.engine();
    if (auto* app = MyAppSingleton::Instance()) app->RequestReviewAudio();
    zb::Object* root = e.findByName("UI Root");
    if (!root) {
        e.log().error("review: no \"UI Root\" in scene '" + e.sceneName() + "' to show the pop-up under");
        return;
    }
    e.instantiateUnder(kPopup, root);
}

void contactUs(LevelLoader& loader) {
    auto& e = loader.engine();
    if (!zb::mailAvailable(e)) {
        zb::showAlert(e, "Error", kNoMail, "OK");
        return;
    }
    zb::Weak<LevelLoader> self(&loader);
    zb::composeMail(e, contactMail(storeFacts(e, loader.huaweiID, loader.samsungID)), [self](zb::MailResult r) {
        LevelLoader* l = self.get();
        if (!l) return;
        // A desktop whose mail link opens nothing: the same alert as a device without mail.
        if (r == zb::MailResult::Failed) zb::showAlert(l->engine(), "Error", kNoMail, "OK");
        l->OnFinishedSharing(r);
    });
}
