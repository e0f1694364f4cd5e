// One run of the app on the more-apps page, talking to a real local server through the real
// web client: a test world on a data folder shared by the runs of one test.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "online/more_apps_handler.h"
#include "platform/sdl/curl_web_client.h"
#include "tests/support/world.h"

namespace zb::test {

struct PageApp {
    std::string title, icon, id;  // icon: path on the server
};

// A descriptor text with the two store lists.
std::string descriptorText(int version, const std::vector<PageApp>& android, const std::vector<PageApp>& amazon,
                           const std::string& server);

class PageRun {
public:
    // A new run of the app (the once-per-run check starts over) with a store flavour ("" =
    // the build's); the page is not opened yet.
    PageRun(const std::string& dataDir, const std::string& flavour = "");
    ~PageRun();
    // Loads the page; before its first frame, prepare may change the scene.
    void open(const std::function<void(World&)>& prepare = {});
    // Frames until no download is waiting (a safety bound, not a timing check).
    void settle();

    World& world() { return *w_; }
    MoreAppsHandler& handler();
    std::vector<std::string> rows();      // the names of the rows, in order
    std::vector<std::string> rowIcons();  // the file each row's icon is shown from
    bool headingShown();
    bool logged(const std::string& line);  // a log line with exactly this text
    std::string tapStore(int row);         // taps the row's store button; the URL opened

private:
    zb::sdl::CurlWebClient web_;
    std::unique_ptr<World> w_;
};

// The files of the data folder other than the preferences and the play record, relative to it,
// sorted.
std::vector<std::string> dataFiles(const std::string& dataDir);

}  // namespace zb::test
