// The rating link of the store this build is for. Identifiers are checked before they go into
// a link: only letters, digits, '.' and '_' are allowed (what a store identifier may hold).
#pragma once
#include <string>

#include "shell/contact_mail.h"

struct StoreIds {
    std::string googleID;
    std::string amazonID;
    std::string samsungID;
    std::string huaweiID;
};

// True when id is non-empty and holds only letters, digits, '.' and '_'.
bool validStoreId(const std::string& id);

// The rating link for the flavour: Google, Amazon, or, for any other flavour, Samsung when the
// app's identifier is the Samsung one and Huawei otherwise. Empty, with `why` set, when the
// identifier it needs is not a valid store identifier.
std::string storeRatingLink(const StoreFacts& facts, const StoreIds& ids, std::string& why);
