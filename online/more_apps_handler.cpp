/*
 * Fills the more-apps page in stages: rows from the scene first, then those of the descriptor
 * stored on disk, then those of a downloaded one with a higher version. started() picks the route,
 * and a download runs through DownloadJsonDescriptor and updateMoreAppsPage into updateUI, which
 * builds the rows. updateUI reads _currentDesc, so that has to be set before it runs; it steps an
 * IconFetches once a frame and turns each arrival into a row. One index ties together a descriptor
 * entry, its icon file and its download.
 */
#include "online/more_apps_handler.h"

#include <algorithm>

#include "online/more_apps_files.h"
#include "online/more_apps_list_view.h"
#include "online/more_apps_static_items.h"
#include "platform/core/bounded_read.h"
#include "platform/core/engine.h"
#include "platform/native/system.h"
#include "platform/native/web.h"
#include "shell/build_settings.h"
#include "shell/grown_up_gate.h"
#include "shell/my_app_singleton.h"

// Static, so it outlasts a single page object: a page opened again in the same run shows its
// stored descriptor without a further check at the end of updateUI.
bool MoreAppsHandler::_updatesChecked = false;

void MoreAppsHandler::bind(zb::Binder<MoreAppsHandler>& b) {
    b.field("logOn", &MoreAppsHandler::logOn);
    b.field("_moreAppsBtn", &MoreAppsHandler::_moreAppsBtn);
    b.field("configFileUrl", &MoreAppsHandler::configFileUrl);
    b.op("loadConfig", &MoreAppsHandler::loadConfig);
    b.op("loadStaticItems", &MoreAppsHandler::loadStaticItems);
    b.op("checkForUpdates", &MoreAppsHandler::checkForUpdates);
}

std::string MoreAppsHandler::storeFlavour() {
    // An app object with an empty androidPlatform counts as having none, and the build's flavour
    // is used.
    if (auto* app = MyAppSingleton::Instance(); app && !app->androidPlatform.empty()) return app->androidPlatform;
    return BuildSettings::current().storeFlavour;
}

std::optional<MoreAppsHandler::MoreAppsDescriptor> MoreAppsHandler::parseResponse(const std::string& json, zb::Log& log) {
    return moreapps::parseDescriptor(json, moreapps::listSuffix(storeFlavour()), &log);
}

MoreAppsListView* MoreAppsHandler::listView() const { return object()->get<MoreAppsListView>(); }

void MoreAppsHandler::showButtonIfListed() {
    MoreAppsListView* list = listView();
    if (list && list->itemCount() > 0)
        if (zb::Object* btn = _moreAppsBtn.get()) btn->setActive(true);
}

void MoreAppsHandler::started() {
    moreapps::prepareFolder(engine());
    if (configFileUrl.empty()) configFileUrl = BuildSettings::current().moreAppsUrl;
    // Has to come before loadStaticItems, which shows the button again once the list holds a row;
    // in the other order the button would stay hidden over a filled list.
    if (zb::Object* btn = _moreAppsBtn.get()) btn->setActive(false);
    MoreAppsListView* list = listView();
    if (!list) engine().log().error("MoreAppsPage: no MoreAppsListView on '" + object()->path() + "'");
    loadStaticItems();
    // With a stored descriptor the update check waits for the end of updateUI, so its rows are in
    // place before a download can replace them. Without a list or a stored file the download
    // starts at once.
    if (list && list->settingsFileExists()) {
        loadConfig();
        if (_currentDesc) {
            startRoutine(updateUI(false));
        } else {
            // A damaged file would otherwise block the page for good: start over without it.
            moreapps::folder(engine()).remove(moreapps::settingsFileName());
            engine().log().warn("MoreAppsPage: stored descriptor file does not parse; removed, downloading it again");
            checkForUpdates();
        }
    } else {
        checkForUpdates();
    }
    if (logOn) engine().log().info("MoreAppsPage: data path: " + (list ? list->settingsFilePath() : std::string()));
}

void MoreAppsHandler::loadStaticItems() {
    auto* statics = object()->get<MoreAppsStaticItems>();
    MoreAppsListView* list = listView();
    if (!statics || !list) return;
    // Any flavour but "google", an empty one included, takes the amazon list. getBtnAction picks
    // the link scheme by the same test, so the two have to change together.
    const auto& entries = storeFlavour() == "google" ? statics->android : statics->amazon;
    for (const StaticAppEntry& e : entries)
        list->addItem({engine().resources().texture(e.icon), e.name, getBtnAction(e.id)});
    showButtonIfListed();
    // The row buttons do not refer to this component: getBtnAction captures each id by value, so
    // they still work once it is gone.
    engine().destroy(statics, 0.1f);
}

void MoreAppsHandler::loadConfig() {
    // Read only as a regular file no larger than a download may be: what was stored came from one.
    std::string text, why;
    const std::string file = moreapps::folder(engine()).path(moreapps::settingsFileName());
    auto read = zb::readBoundedFile(file, static_cast<std::size_t>(zb::WebLimits{}.maxBytes), text, why);
    if (read != zb::BoundedRead::Read) {
        if (read != zb::BoundedRead::Missing) engine().log().warn("MoreAppsPage: stored descriptor '" + file + "' " + why);
        // Clears an earlier descriptor too, because started() takes an empty _currentDesc as the
        // sign to remove the file and download anew.
        _currentDesc = std::nullopt;
        return;
    }
    _currentDesc = parseResponse(text, engine().log());
}

void MoreAppsHandler::checkForUpdates() {
    // Set when the download starts, not when it succeeds, so a failed one still counts as this
    // run's check.
    _updatesChecked = true;
    startRoutine(DownloadJsonDescriptor());
}

zb::Routine MoreAppsHandler::DownloadJsonDescriptor() {
    auto req = zb::download(engine(), configFileUrl, zb::WebRequest::Kind::Text);
    co_await zb::waitDownload(req);
    if (!req->ok) {
        engine().log().warn("MoreAppsPage: WWW error: " + req->error);
        co_return;
    }
    if (logOn) engine().log().info("MoreAppsPage: Descriptor downloaded");
    co_await updateMoreAppsPage(req->text);
}

zb::Routine MoreAppsHandler::updateMoreAppsPage(std::string responseJson) {
    auto& log = engine().log();
    auto& data = moreapps::folder(engine());
    std::optional<MoreAppsDescriptor> fresh = parseResponse(responseJson, log);
    if (!fresh) {
        log.error("MoreAppsPage: Error parsing downloaded descriptor file");
        co_return;
    }
    if (logOn) {
        fresh->Print(log);
        for (auto& item : fresh->Items) item.Print(log);
    }
    bool forceReplace = false;
    if (data.exists(moreapps::settingsFileName())) {
        int oldCount = _currentDesc ? _currentDesc->AppsCount : 0;
        // With version 5 stored, a downloaded 5 or 4 ends here and leaves files and rows
        // untouched, while 6 goes on. If the stored file gave no descriptor there is nothing to
        // compare, and the download replaces it whatever its version.
        if (_currentDesc && fresh->Version <= _currentDesc->Version) {
            if (logOn) log.info("MoreAppsPage: Downloaded version is not new.");
            co_return;
        }
        // Removes icons past the end of a shorter list: going from 6 apps to 4 deletes those of
        // index 4 and 5. The lower ones are overwritten or removed as their downloads end.
        for (int i = fresh->AppsCount; i < oldCount; ++i)
            if (data.exists(moreapps::iconFileName(i))) data.remove(moreapps::iconFileName(i));
        forceReplace = true;
    } else if (logOn) {
        log.info("MoreAppsPage: First time file load");
    }
    // A failed write does not stop the refresh: the page still shows the new descriptor from
    // memory in this run.
    if (!data.writeText(moreapps::settingsFileName(), responseJson))
        log.error("MoreAppsPage: could not store the descriptor file");
    _currentDesc = std::move(fresh);
    co_await updateUI(forceReplace);
}

zb::Routine MoreAppsHandler::updateUI(bool forceReplace) {
    if (!_currentDesc) {
        engine().log().error("MoreAppsPage: desciptor is NULL");
        co_return;
    }
    // _currentDesc can be replaced while this routine waits between frames, and fetches keeps a
    // reference to desc, so the copy has to live in this routine and be declared before fetches.
    MoreAppsDescriptor desc = *_currentDesc;  // this build's copy
    const int count = desc.AppsCount;
    std::vector<bool> shown(static_cast<size_t>(count), false);  // a row whose icon is stored
    std::vector<int> queue;                                      // icons to fetch, in order
    {
        // The pointer is confined to this block so that it is not used after a wait; showRow looks
        // the list up again.
        MoreAppsListView* list = listView();
        if (!list) co_return;
        for (int i = 0; i < count; ++i) {
            // With forceReplace the stored icons belong to the previous descriptor, where the same
            // index may have been another app, so each one is fetched again.
            if (!forceReplace && list->iconFileExists(i)) shown[static_cast<size_t>(i)] = true;
            else queue.push_back(i);
        }
    }
    // Rows from before this build stay listed until its first row is added. If no icon is stored
    // and every download fails, the former list simply remains.
    listedThisBuild_ = false;
    // Rows whose icons are stored show at once; the others join as their icons arrive, each
    // added in its place without touching the rows already listed.
    if (std::find(shown.begin(), shown.end(), true) != shown.end()) showRows(desc, shown);
    IconFetches fetches(*this, desc, std::move(queue));
    while (!fetches.finished()) {
        for (const IconFetches::Arrival& a : fetches.step()) showRow(desc, shown, a.index, a.result);
        // Tested again after the step, so the last arrival ends the loop without waiting for
        // another frame.
        if (fetches.finished()) break;
        co_await zb::waitFrame();
    }
    showButtonIfListed();
    // This gives a stored descriptor its update check. A build that came from a download finds the
    // flag already set, so download and build cannot keep starting each other.
    if (!forceReplace && !_updatesChecked) checkForUpdates();
}

void MoreAppsHandler::showRows(const MoreAppsDescriptor& desc, const std::vector<bool>& shown) {
    MoreAppsListView* list = listView();
    if (!list) return;
    // Built again in the descriptor's order, where the reader had scrolled to.
    float scroll = list->scroll();
    list->clearList();
    listedThisBuild_ = true;
    for (int i = 0; i < desc.AppsCount; ++i) {
        if (!shown[static_cast<size_t>(i)]) continue;
        const AppItem& item = desc.Items[static_cast<size_t>(i)];
        list->addItem({list->loadIcon(i), item.AppTitle, getBtnAction(item.Id)});
    }
    list->setScroll(scroll);
}

void MoreAppsHandler::showRow(const MoreAppsDescriptor& desc, std::vector<bool>& shown, int index, IconResult icon) {
    MoreAppsListView* list = listView();
    // An index that is already shown is ignored, so it cannot be listed twice.
    if (!list || shown[static_cast<size_t>(index)]) return;
    if (!listedThisBuild_) {  // the first row of this build takes the static items' place
        list->clearList();
        listedThisBuild_ = true;
    }
    // The place is the number of shown rows with a lower index. With 0 and 2 shown, index 3 goes
    // to place 2; if index 1 arrives after that, it goes to place 1 and pushes the others down.
    // The count has to be taken before this row is marked.
    const int at = static_cast<int>(std::count(shown.begin(), shown.begin() + index, true));
    shown[static_cast<size_t>(index)] = true;
    const AppItem& item = desc.Items[static_cast<size_t>(index)];
    auto sprite = icon == IconResult::Stored ? list->loadIcon(index) : engine().resources().texture(kPlaceholderIcon);
    list->insertItem(at, {sprite, item.AppTitle, getBtnAction(item.Id)});
}

// The deadline is fixed here for the whole refresh and not renewed per icon: an icon that starts
// 25 s in has 5 s left, not its full 20.
MoreAppsHandler::IconFetches::IconFetches(MoreAppsHandler& page, const MoreAppsDescriptor& desc, std::vector<int> queue)
    : page_(page), desc_(desc), queue_(std::move(queue)), deadline_(zb::webSeconds(page.engine()) + kRefreshSeconds) {}

std::vector<MoreAppsHandler::IconFetches::Arrival> MoreAppsHandler::IconFetches::step() {
    zb::Engine& e = page_.engine();
    const double now = zb::webSeconds(e);
    std::vector<Arrival> arrived;
    for (auto it = running_.begin(); it != running_.end();) {
        // Completion is tested before age, so a download that is done when this step runs is still
        // used even if it took longer than the timeout.
        if (it->request->done) {
            IconResult r = page_.storeIcon(it->index, *it->request);
            if (r == IconResult::Failed) page_.failIcon(it->index);
            else arrived.push_back({it->index, r});
        } else if (now - it->started >= kIconTimeoutSeconds) {
            e.log().warn("MoreAppsPage: icon " + std::to_string(it->index) + " given up after " +
                         std::to_string(static_cast<int>(kIconTimeoutSeconds)) + " s");
            page_.failIcon(it->index);
        } else {
            ++it;
            continue;
        }
        // erase returns the following entry, so only the branch that keeps an entry advances the
        // iterator itself.
        it = running_.erase(it);
    }
    // Icons that finished in this very step are still returned. Emptying both lists makes
    // finished() true, which ends the loop in updateUI.
    if (now >= deadline_) {
        for (const Fetch& f : running_) giveUp(f.index);
        for (int i : queue_) giveUp(i);
        running_.clear();
        queue_.clear();
        return arrived;
    }
    // Downloads that pass their stall window stop holding their place; beyond kMaxStalled of
    // them the oldest is given up, so stalls cannot fill the cap and hold the queue.
    auto window = [&] { return stallsSeen_ >= kMaxStalled ? kQuickStallSeconds : kStallSeconds; };
    // window() is read anew for each entry, so the eighth stall shortens it from 2 s to 0.1 s for
    // the entries after it in the same pass. The shorter window then lasts for the rest of the
    // refresh, because stallsSeen_ never goes down.
    auto markStalls = [&] {
        int stalled = 0;
        for (Fetch& f : running_) {
            if (!f.stalled && now - f.started >= window()) {
                f.stalled = true;
                ++stallsSeen_;
            }
            stalled += f.stalled;
        }
        // running_ keeps the order of starting, since entries are appended and erasing preserves
        // it, so the first stalled entry is the oldest. With 9 stalled, that one is dropped and 8
        // stay.
        for (auto it = running_.begin(); stalled > kMaxStalled && it != running_.end();) {
            if (!it->stalled) {
                ++it;
                continue;
            }
            e.log().warn("MoreAppsPage: icon " + std::to_string(it->index) + " given up: more than " +
                         std::to_string(kMaxStalled) + " downloads stalled");
            page_.failIcon(it->index);
            it = running_.erase(it);
            --stalled;
        }
    };
    auto headway = [&] {
        int n = 0;
        for (const Fetch& f : running_) n += !f.stalled;
        return n;
    };
    markStalls();
    // Stalled downloads count toward the total but not toward headway. With 8 stalled and 2 making
    // headway, two more start and 12 are running.
    while (!queue_.empty() && headway() < kIconsAtOnce && static_cast<int>(running_.size()) < kMaxIconDownloads) {
        int i = queue_.front();
        queue_.erase(queue_.begin());
        running_.push_back(
            {i, now, zb::download(e, desc_.Items[static_cast<size_t>(i)].IconUrl, zb::WebRequest::Kind::Picture)});
    }
    return arrived;
}

void MoreAppsHandler::IconFetches::giveUp(int index) {
    page_.engine().log().warn("MoreAppsPage: icon " + std::to_string(index) + " not loaded before the refresh deadline");
    page_.failIcon(index);
}

void MoreAppsHandler::failIcon(int index) {
    engine().log().warn("MoreAppsPage: Failded to load image");
    // An old icon left here would show for another app on the next start.
    moreapps::folder(engine()).remove(moreapps::iconFileName(index));
}

MoreAppsHandler::IconResult MoreAppsHandler::storeIcon(int index, const zb::WebRequest& req) {
    if (!req.ok) {
        engine().log().warn("MoreAppsPage: WWW error: " + req.error);
        return IconResult::Failed;
    }
    if (!moreapps::isPngIcon(req.bytes)) {
        engine().log().warn("MoreAppsPage: icon " + std::to_string(index) + " is not a PNG of at most " +
                            std::to_string(moreapps::kMaxIconBytes) + " bytes; not stored");
        return IconResult::Failed;
    }
    // The icon is noted as checked only after this write succeeds, so the note stands for a file
    // that was really stored.
    if (!moreapps::folder(engine()).writeBytes(moreapps::iconFileName(index), req.bytes)) {
        // The app is listed all the same, with a placeholder; the icon is fetched again next time.
        engine().log().error("MoreAppsPage: could not store icon " + std::to_string(index) +
                             "; its row shows a placeholder");
        return IconResult::NotStored;
    }
    // The download was decoded on its way in: showing it needs no second check.
    moreapps::rememberCheckedIcon(engine(), index);
    return IconResult::Stored;
}

std::function<void()> MoreAppsHandler::getBtnAction(const std::string& id) {
    // The action sits in a list row and the gate may answer later, so both steps hold the page
    // weakly and do nothing once it is gone.
    zb::Weak<MoreAppsHandler> self(this);
    return [self, id] {
        MoreAppsHandler* h = self.get();
        if (!h) return;
        GrownUpGate::ask(h->engine(), [self, id] {
            MoreAppsHandler* page = self.get();
            if (!page) return;
            page->storeUrl_ = (storeFlavour() == "google" ? "market://details?id=" : "amzn://apps/android?p=") + id;
            zb::openUrl(page->engine(), page->storeUrl_);
        });
    };
}
