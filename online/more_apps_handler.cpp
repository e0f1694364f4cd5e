#include "online/more_apps_handler.h"

#include "online/more_apps_files.h"
#include "online/more_apps_list_view.h"
#include "online/more_apps_static_items.h"
#include "platform/core/engine.h"
#include "platform/native/system.h"
#include "shell/build_settings.h"
#include "shell/grown_up_gate.h"
#include "shell/my_app_singleton.h"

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
    if (configFileUrl.empty()) configFileUrl = BuildSettings::current().moreAppsUrl;
    if (zb::Object* btn = _moreAppsBtn.get()) btn->setActive(false);
    MoreAppsListView* list = listView();
    if (!list) engine().log().error("MoreAppsPage: no MoreAppsListView on '" + object()->path() + "'");
    loadStaticItems();
    if (list && list->settingsFileExists()) {
        loadConfig();
        if (_currentDesc) {
            startRoutine(updateUI(false));
        } else {
            // A damaged file would otherwise block the page for good: start over without it.
            engine().dataFolder().remove(moreapps::settingsFileName());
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
    const auto& entries = storeFlavour() == "google" ? statics->android : statics->amazon;
    for (const StaticAppEntry& e : entries)
        list->addItem({engine().resources().texture(e.icon), e.name, getBtnAction(e.id)});
    showButtonIfListed();
    engine().destroy(statics, 0.1f);
}

void MoreAppsHandler::loadConfig() {
    auto text = engine().dataFolder().readText(moreapps::settingsFileName());
    _currentDesc = text ? parseResponse(*text, engine().log()) : std::nullopt;
}

void MoreAppsHandler::checkForUpdates() {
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
    auto& data = engine().dataFolder();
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
        if (_currentDesc && fresh->Version <= _currentDesc->Version) {
            if (logOn) log.info("MoreAppsPage: Downloaded version is not new.");
            co_return;
        }
        for (int i = fresh->AppsCount; i < oldCount; ++i)
            if (data.exists(moreapps::iconFileName(i))) data.remove(moreapps::iconFileName(i));
        forceReplace = true;
    } else if (logOn) {
        log.info("MoreAppsPage: First time file load");
    }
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
    MoreAppsDescriptor desc = *_currentDesc;  // this build's copy
    const int count = desc.AppsCount;
    // Icons that are wanted download a few at a time, the whole refresh under one deadline, so
    // stalled icons cannot hold back the good ones for long.
    std::vector<std::shared_ptr<zb::WebRequest>> requests(static_cast<size_t>(count));
    std::vector<bool> wanted(static_cast<size_t>(count), false);
    {
        MoreAppsListView* list = listView();
        if (!list) co_return;
        for (int i = 0; i < count; ++i) wanted[static_cast<size_t>(i)] = forceReplace || !list->iconFileExists(i);
    }
    const double deadline = engine().now() + kRefreshSeconds;
    int next = 0, running = 0;
    for (;;) {
        for (int i = 0; i < count; ++i) {
            auto& r = requests[static_cast<size_t>(i)];
            if (r && r->done) {
                if (!storeIcon(i, *r)) failIcon(i);
                r.reset();
                --running;
            }
        }
        while (running < kIconsAtOnce && next < count) {
            int i = next++;
            if (!wanted[static_cast<size_t>(i)]) continue;
            requests[static_cast<size_t>(i)] =
                zb::download(engine(), desc.Items[static_cast<size_t>(i)].IconUrl, zb::WebRequest::Kind::Picture);
            ++running;
        }
        if (running == 0 && next >= count) break;
        if (engine().now() >= deadline) {
            for (int i = 0; i < count; ++i)
                if (requests[static_cast<size_t>(i)] || (i >= next && wanted[static_cast<size_t>(i)])) {
                    engine().log().warn("MoreAppsPage: icon " + std::to_string(i) + " not loaded before the refresh deadline");
                    failIcon(i);
                }
            break;
        }
        co_await zb::waitFrame();
    }
    MoreAppsListView* list = listView();
    if (!list) co_return;
    bool cleared = false;
    for (int i = 0; i < count; ++i) {
        if (!list->iconFileExists(i)) continue;
        if (!cleared) {
            list->clearList();
            cleared = true;
        }
        const AppItem& item = desc.Items[static_cast<size_t>(i)];
        list->addItem({list->loadIcon(i), item.AppTitle, getBtnAction(item.Id)});
    }
    showButtonIfListed();
    if (!forceReplace && !_updatesChecked) checkForUpdates();
}

void MoreAppsHandler::failIcon(int index) {
    engine().log().warn("MoreAppsPage: Failded to load image");
    // An old icon left here would show for another app on the next start.
    engine().dataFolder().remove(moreapps::iconFileName(index));
}

bool MoreAppsHandler::storeIcon(int index, const zb::WebRequest& req) {
    if (!req.ok) {
        engine().log().warn("MoreAppsPage: WWW error: " + req.error);
        return false;
    }
    if (!moreapps::isPngIcon(req.bytes)) {
        engine().log().warn("MoreAppsPage: icon " + std::to_string(index) + " is not a PNG of at most " +
                            std::to_string(moreapps::kMaxIconBytes) + " bytes; not stored");
        return false;
    }
    if (!engine().dataFolder().writeBytes(moreapps::iconFileName(index), req.bytes)) {
        engine().log().error("MoreAppsPage: could not store icon " + std::to_string(index));
        return false;
    }
    return true;
}

std::function<void()> MoreAppsHandler::getBtnAction(const std::string& id) {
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
