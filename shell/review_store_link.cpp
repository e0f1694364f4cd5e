/*
 * Builds one store's rating link from the build's flavour and app identifier. Prefix and
 * identifier are chosen together, then the identifier is checked before the two are joined.
 */
#include "shell/review_store_link.h"

#include "platform/native/native_bridge.h"

bool validStoreId(const std::string& id) {
    if (id.empty()) return false;
    for (unsigned char c : id) {
        // Plain ASCII ranges, so the result does not depend on the locale and a byte of an
        // accented letter fails.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::string storeRatingLink(const StoreFacts& facts, const StoreIds& ids, std::string& why) {
    std::string prefix;
    // Each branch below sets this, so it is not null when checked.
    const std::string* id = nullptr;
    if (facts.flavour == "google") {
        prefix = "market://details?id=";
        id = &ids.googleID;
    } else if (facts.flavour == "amazon") {
        prefix = "amzn://apps/android?p=";
        id = &ids.amazonID;
    } else if (facts.appId == ids.samsungID) {
        prefix = "samsungapps://AppRating/";
        id = &ids.samsungID;
    } else {
        prefix = "appmarket://details?id=";
        id = &ids.huaweiID;
    }
    if (!validStoreId(*id)) {
        why = "store identifier '" + id->substr(0, 80) + "' is not a valid store identifier";
        return "";
    }
    return prefix + zb::percentEncode(*id);
}
