// Reads a more-apps descriptor (JSON text) into its records. Pure: it touches nothing but the
// log it is given, so it can be fuzzed and tested on its own.
#pragma once
#include <optional>
#include <string>

#include "online/more_apps_records.h"

namespace moreapps {

inline const std::string KEY_VERSION = "Version";
inline const std::string KEY_APPLIST = "AppsList";
inline const std::string KEY_IOS = "-iOS";
inline const std::string KEY_ANDROID = "-Android";
inline const std::string KEY_AMAZON = "-Amazon";

// The list suffix for a store flavour: "-Android" for "google", "-Amazon" for every other.
const std::string& listSuffix(const std::string& flavour);

// A store identifier as a store link may carry it: letters, digits, '.' and '_' only.
bool storeIdAllowed(const std::string& id);

// The descriptor with the list "AppsList" + suffix, or none ("MoreAppsPage: Json parse error"
// is logged) when the text is not JSON, has no integer "Version", or an entry is not an
// object of strings. A missing list reads as an empty one; an entry whose "Id" is not
// allowed is left out (and logged). log may be null.
std::optional<MoreAppsDescriptor> parseDescriptor(const std::string& json, const std::string& suffix, zb::Log* log);

}  // namespace moreapps
