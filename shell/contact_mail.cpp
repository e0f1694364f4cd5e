/*
 * Builds the two support mails and returns them to the caller; sending is left to others. The
 * facts of the run are collected into a StoreFacts first, the label is worked out from those facts
 * alone, and each mail puts that label and the build's version into its subject. One helper fills
 * in the recipient for both, so they cannot end up with different addresses.
 */
#include "shell/contact_mail.h"

#include <cctype>

#include "platform/core/engine.h"
#include "shell/build_settings.h"
#include "shell/my_app_singleton.h"

namespace {

const char* kProduct = "Zibbleton";
const char* kContactBody = "If you have any problems or suggestions feel free to let us know here!";
const char* kDislikeBody =
    "Sorry to hear you did not like our app, please tell us why and we will do our best to resolve the issue in "
    "our next update!";

zb::MailRequest supportMail(std::string subject, std::string body) {
    return {std::move(subject), std::move(body), {BuildSettings::current().supportAddress}};
}

}  // namespace

StoreFacts storeFacts(zb::Engine& e, const std::string& huaweiID, const std::string& samsungID) {
    StoreFacts f;
    auto* app = MyAppSingleton::Instance();
    f.flavour = app ? app->androidPlatform : BuildSettings::current().storeFlavour;
    f.appId = e.platform().appId;
    f.android = e.platform().isAndroid();
    f.platform = e.platform().platform;
    f.huaweiID = huaweiID;
    f.samsungID = samsungID;
    return f;
}

// The order of the tests matters: the identifiers are compared before the Android flag, so a
// Huawei or Samsung build is named after its store and not after its flavour.
std::string platformLabel(const StoreFacts& f) {
    if (f.appId == f.huaweiID) return "Huawei";
    if (f.appId == f.samsungID) return "Samsung";
    if (f.android) return f.flavour;
    // The system it runs on: "iOS" only on iOS, a desktop by its own name.
    if (f.platform == "ios") return "iOS";
    if (f.platform == "linux") return "Linux";
    if (f.platform == "windows") return "Windows";
    if (f.platform == "macos") return "macOS";
    // A system without a line of its own gets its first letter raised, so "freebsd" becomes
    // "Freebsd". The empty name is sorted out first because it has no letter to raise.
    return f.platform.empty() ? "Desktop"
                              : std::string(1, static_cast<char>(std::toupper(f.platform[0]))) + f.platform.substr(1);
}

zb::MailRequest contactMail(const StoreFacts& f) {
    const std::string& version = BuildSettings::current().version;
    return supportMail(std::string(kProduct) + " - " + platformLabel(f) + " " + version, kContactBody);
}

zb::MailRequest dislikeMail(const StoreFacts& f) {
    const std::string& version = BuildSettings::current().version;
    return supportMail(std::string(kProduct) + " " + platformLabel(f) + " " + version, kDislikeBody);
}
