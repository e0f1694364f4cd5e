// Reads a more-apps descriptor (JSON text) into its records. Pure: it touches nothing but the
// log it is given, so it can be fuzzed and tested on its own.
#pragma once
#include <cstddef>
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

// The longest store identifier a store takes (characters).
constexpr std::size_t kMaxStoreIdLength = 255;

// The most characters of a title a row shows (two lines of its label at most); a longer one is
// cut, ending in "…".
constexpr std::size_t kMaxTitleCharacters = 28;

// A store identifier as a store link may carry it: letters, digits, '.' and '_' only, at most
// kMaxStoreIdLength characters.
bool storeIdAllowed(const std::string& id);

// The descriptor with the list "AppsList" + suffix, or none ("MoreAppsPage: Json parse error"
// is logged) when the text is not JSON or has no integer "Version". A missing list reads as an
// empty one. An entry that cannot be listed is left out on its own (and logged): not an object,
// a member that is not text or not valid UTF-8, an "Id" that is not allowed. Bytes that are not
// UTF-8 never spoil the rest of the file (a real U+FFFD is text like any other). Titles are cut to
// kMaxTitleCharacters. log may be null.
std::optional<MoreAppsDescriptor> parseDescriptor(const std::string& json, const std::string& suffix, zb::Log* log);

}  // namespace moreapps
