// The more-apps page: a scrolling list of further apps (icon, name, store button). Until a
// descriptor is available it shows the static items of the scene; the descriptor is
// downloaded from the build's address, stored in the data folder and replaced when a newer
// version is published; icons are downloaded once per list index and kept as files. One
// update check per run of the app.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/descriptor_parser.h"
#include "online/more_apps_records.h"
#include "online/routine_with_data.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

class MoreAppsListView;

class MoreAppsHandler : public zb::Component {
public:
    static void bind(zb::Binder<MoreAppsHandler>& b);

    using MoreAppsDescriptor = moreapps::MoreAppsDescriptor;
    using AppItem = moreapps::AppItem;
    using ItemContainer = moreapps::ItemContainer;
    template <class T>
    using RoutineWithData = ::RoutineWithData<T>;

    // Fields, in declaration order.
    inline static const std::string KEY_VERSION = moreapps::KEY_VERSION;
    inline static const std::string KEY_APPLIST = moreapps::KEY_APPLIST;
    inline static const std::string KEY_IOS = moreapps::KEY_IOS;
    inline static const std::string KEY_ANDROID = moreapps::KEY_ANDROID;
    inline static const std::string KEY_AMAZON = moreapps::KEY_AMAZON;
    bool logOn = false;                 // write the informational log lines
    zb::Weak<zb::Object> _moreAppsBtn;  // shown once the list holds a row
    std::string configFileUrl;          // descriptor address; "" = the build's
    std::optional<MoreAppsDescriptor> _currentDesc;
    static bool _updatesChecked;  // a descriptor download was started in this run

    void started() override;

    // Parses a descriptor for the store flavour in use; none (logged) when it does not parse.
    static std::optional<MoreAppsDescriptor> parseResponse(const std::string& json, zb::Log& log);
    // The store flavour: the app object's, or the build's when there is no app object.
    static std::string storeFlavour();

    void loadConfig();
    void loadStaticItems();
    void checkForUpdates();

    zb::Routine DownloadJsonDescriptor();
    zb::Routine updateMoreAppsPage(std::string responseJson);
    // Shows the rows whose icon is stored at once (none when forceReplace), then downloads the
    // missing icons (all of them when forceReplace), each row joining as its icon arrives, in the
    // descriptor's order.
    zb::Routine updateUI(bool forceReplace);

    // Icon downloads. Times are seconds on the web's steady clock (zb::webSeconds), never the
    // engine's: a headless run's frames pass faster than the network. A download that has not
    // finished within its stall window stops holding its place (the next one starts); once
    // kMaxStalled have stalled in one refresh the server is taken to stall, and the window
    // shrinks to kQuickStallSeconds. At most kMaxStalled stalled downloads are kept (the oldest
    // is given up for a newer one), so stalls never fill the downloads' cap and a good row
    // waits behind a few of them, not all.
    static constexpr int kIconsAtOnce = 4;             // downloads making headway together
    static constexpr double kStallSeconds = 2;         // the stall window at first
    static constexpr int kMaxStalled = 8;              // stalled downloads kept at most
    static constexpr double kQuickStallSeconds = 0.1;  // the stall window once kMaxStalled have stalled
    static constexpr int kMaxIconDownloads = 16;       // unfinished downloads at most, stalled ones included
    static constexpr double kIconTimeoutSeconds = 20;  // one icon is given up after this
    static constexpr double kRefreshSeconds = 30;      // deadline for all icons of one refresh
    // Shown in a row whose icon arrived but could not be stored (a full disk).
    inline static const std::string kPlaceholderIcon = "Textures/MoreApps/placeholder";

    // Opens the store page of `id` when run (the flavour's link scheme).
    std::function<void()> getBtnAction(const std::string& id);
    // The store link the last pressed button opened.
    const std::string& storeUrl() const { return storeUrl_; }

private:
    // What became of one finished icon download.
    enum class IconResult { Failed, Stored, NotStored };  // NotStored: a good icon that could not be written

    // The icon downloads of one refresh, stepped once a frame.
    class IconFetches {
    public:
        IconFetches(MoreAppsHandler& page, const MoreAppsDescriptor& desc, std::vector<int> queue);
        struct Arrival {
            int index;
            IconResult result;  // Stored or NotStored
        };
        // Takes what finished (the icons that arrived, in the order they did), gives up on what
        // took too long, starts what may start.
        std::vector<Arrival> step();
        bool finished() const { return queue_.empty() && running_.empty(); }

    private:
        struct Fetch {
            int index;
            double started;
            std::shared_ptr<zb::WebRequest> request;
            bool stalled = false;  // it passed its stall window
        };
        void giveUp(int index);
        MoreAppsHandler& page_;
        const MoreAppsDescriptor& desc_;
        std::vector<int> queue_;
        std::vector<Fetch> running_;
        double deadline_;
        int stallsSeen_ = 0;  // downloads of this refresh that passed their stall window
    };

    MoreAppsListView* listView() const;
    // Lists the rows whose entry of shown is set, in the descriptor's order, in place of what
    // the list held.
    void showRows(const MoreAppsDescriptor& desc, const std::vector<bool>& shown);
    // Adds the row of one index where the descriptor's order puts it among those shown, and
    // marks it shown; the rows already listed stay as they are.
    void showRow(const MoreAppsDescriptor& desc, std::vector<bool>& shown, int index, IconResult icon);
    // Stores a finished icon download: Failed (logged) when it failed or is not an icon,
    // NotStored (logged) when it is one but could not be written.
    IconResult storeIcon(int index, const zb::WebRequest& req);
    // Logs a failed icon and removes the stored one of that index.
    void failIcon(int index);
    void showButtonIfListed();
    std::string storeUrl_;
    bool listedThisBuild_ = false;  // a row of the running build was added (the static items are gone)
};
