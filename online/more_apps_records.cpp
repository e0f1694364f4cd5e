/*
 * Writes descriptor records to the log, one line per call; the descriptor's line leaves out its
 * items.
 */
#include "online/more_apps_records.h"

namespace moreapps {

void AppItem::Print(zb::Log& log) const { log.info("Title: " + AppTitle + ", icon url: " + IconUrl + ", id: " + Id); }

void MoreAppsDescriptor::Print(zb::Log& log) const {
    log.info("Version: " + std::to_string(Version) + ", AppsCount: " + std::to_string(AppsCount));
}

}  // namespace moreapps
