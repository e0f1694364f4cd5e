// The list of the more-apps page: rows of icon, name and store button, made from the row
// template of the ScrollList on the same object. A row template has the children "Icon"
// (Picture), "Name" (Label) and "Store" (StoreLinkButton with a Button bound to its "Open").
#pragma once
#include <memory>
#include <string>

#include "online/more_apps_records.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace zb {
class ScrollList;
}

class MoreAppsListView : public zb::Component {
public:
    static void bind(zb::Binder<MoreAppsListView>& b);

    // Adds a row at the end; false (logged) when the object has no ScrollList or the row fails.
    bool addItem(const moreapps::ItemContainer& item);
    // Adds a row at place `index` (the rows from there on move down one); false as addItem.
    bool insertItem(int index, const moreapps::ItemContainer& item);
    void clearList();
    int itemCount() const;
    // How far the list is scrolled (0 without a ScrollList).
    float scroll() const;
    void setScroll(float s);

    // The local descriptor file, and the stored icons by list index.
    std::string settingsFilePath() const;
    bool settingsFileExists() const;
    std::string iconFilePath(int index) const;
    bool iconFileExists(int index) const;
    std::shared_ptr<const zb::Texture> loadIcon(int index) const;

private:
    zb::ScrollList* list() const;
};
