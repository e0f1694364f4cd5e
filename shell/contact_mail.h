// The two support mails (contact and "did not like it") and the platform label their subjects
// carry, and the store facts they are built from.
#pragma once
#include <string>

#include "platform/native/native_bridge.h"

namespace zb {
class Engine;
}

// What a mail or a store link needs to know about this build and this device.
struct StoreFacts {
    std::string flavour;    // "google", "amazon", or another value for the Samsung and Huawei builds
    std::string appId;      // the application's own identifier as the platform reports it
    bool android = false;   // running on Android
    std::string platform;   // the system it runs on: "android", "ios", "linux", "windows", "macos", ...
    std::string huaweiID;   // store identifier of the Huawei build
    std::string samsungID;  // store identifier of the Samsung build
};

// The store facts of this run: the app object's flavour (the build's when there is no app
// object), the platform's identifier, and the given Huawei and Samsung identifiers.
StoreFacts storeFacts(zb::Engine& e, const std::string& huaweiID, const std::string& samsungID);

// "Huawei" or "Samsung" when the app is that build, else the flavour on Android, "iOS" on iOS,
// and the system's own name elsewhere ("Linux", "Windows", "macOS").
std::string platformLabel(const StoreFacts& f);

// "Zibbleton - <label> <version>", to the support address.
zb::MailRequest contactMail(const StoreFacts& f);
// "Zibbleton <label> <version>", to the support address.
zb::MailRequest dislikeMail(const StoreFacts& f);
