/*
 * Turns item records into rows of the ScrollList on the same object and answers where the page's
 * files lie. The ScrollList is looked up on each call and holds all the row state, so this class
 * keeps none of its own. The file methods only combine the data folder with a file name and work
 * without a ScrollList.
 */
#include "online/more_apps_list_view.h"

#include "online/more_apps_files.h"
#include "online/store_link_button.h"
#include "platform/core/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_list.h"

void MoreAppsListView::bind(zb::Binder<MoreAppsListView>& b) { b.op("clearList", &MoreAppsListView::clearList); }

zb::ScrollList* MoreAppsListView::list() const { return object()->get<zb::ScrollList>(); }

// The end is the current row count: with 3 rows the new one gets index 3. Without a ScrollList the
// count is 0, and insertItem logs the error.
bool MoreAppsListView::addItem(const moreapps::ItemContainer& item) { return insertItem(itemCount(), item); }

bool MoreAppsListView::insertItem(int index, const moreapps::ItemContainer& item) {
    zb::ScrollList* l = list();
    if (!l) {
        engine().log().error("MoreAppsListView on '" + object()->path() + "': no ScrollList on the object");
        return false;
    }
    zb::Object* row = l->insertRow(index);
    if (!row) return false;
    // Each child and its component is optional: a template lacking one still yields a row, without
    // that part, and the result is true.
    if (zb::Object* icon = row->child("Icon"))
        if (auto* p = icon->get<zb::Picture>()) p->setTexture(item.sprite);
    if (zb::Object* name = row->child("Name"))
        if (auto* t = name->get<zb::Label>()) t->setText(item.appName);
    if (zb::Object* store = row->child("Store"))
        if (auto* s = store->get<StoreLinkButton>()) s->action = item.btnAction;
    return true;
}

// Does nothing without a ScrollList, so callers need not test for one.
void MoreAppsListView::clearList() {
    if (zb::ScrollList* l = list()) l->clear();
}

int MoreAppsListView::itemCount() const {
    zb::ScrollList* l = list();
    return l ? l->rowCount() : 0;
}

float MoreAppsListView::scroll() const {
    zb::ScrollList* l = list();
    return l ? l->scroll() : 0;
}

void MoreAppsListView::setScroll(float s) {
    if (zb::ScrollList* l = list()) l->setScroll(s);
}

std::string MoreAppsListView::settingsFilePath() const {
    return moreapps::folder(engine()).path(moreapps::settingsFileName());
}

bool MoreAppsListView::settingsFileExists() const { return moreapps::folder(engine()).exists(moreapps::settingsFileName()); }

std::string MoreAppsListView::iconFilePath(int index) const {
    return moreapps::folder(engine()).path(moreapps::iconFileName(index));
}

// Tells only that a file is there, not that it holds a usable picture.
bool MoreAppsListView::iconFileExists(int index) const {
    return moreapps::folder(engine()).exists(moreapps::iconFileName(index));
}

std::shared_ptr<const zb::Texture> MoreAppsListView::loadIcon(int index) const {
    return moreapps::loadIcon(engine(), index);
}
