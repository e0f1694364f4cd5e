// The records of the more-apps page: one app of the descriptor, the descriptor itself, and
// what one row of the list needs.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace moreapps {

// One entry of a descriptor list.
struct AppItem {
    std::string AppTitle;  // the name shown in the row
    std::string IconUrl;   // address of the icon (a PNG)
    std::string Id;        // store application identifier, used in the store link
    // "Title: ..., icon url: ..., id: ..."
    void Print(zb::Log& log) const;
};

// A parsed descriptor. The index of an entry in Items is also the index of its icon file.
struct MoreAppsDescriptor {
    int AppsCount = 0;  // number of entries in Items
    int Version = 0;
    std::vector<AppItem> Items;
    // "Version: ..., AppsCount: ..."
    void Print(zb::Log& log) const;
};

// What one list row needs.
struct ItemContainer {
    std::shared_ptr<const zb::Texture> sprite;  // the icon picture (none shows no icon)
    std::string appName;
    std::function<void()> btnAction;  // run when the row's button is pressed
};

}  // namespace moreapps
