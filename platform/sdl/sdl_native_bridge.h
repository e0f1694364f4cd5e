// The operating system through SDL: URLs opened with SDL_OpenURL (never a shell; only http,
// https and mailto), mail as a mailto: link, the one-button alert as an SDL message box, and
// the screen saver switched off while the game asks for it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/native/native_bridge.h"

struct SDL_Window;

namespace zb::sdl {

struct NativeOptions {
    // Whether a mailto: handler can be opened; SDL cannot ask, so desktops assume one.
    bool mailAvailable = true;
    // URL schemes that may be opened besides http, https and mailto (e.g. an app store's).
    std::vector<std::string> extraSchemes;
};

class SdlNativeBridge : public NativeBridge {
public:
    explicit SdlNativeBridge(Log* log, NativeOptions options = {});

    void openUrl(const std::string& url) override;
    bool mailAvailable() override { return options_.mailAvailable; }
    void composeMail(const MailRequest& mail, std::function<void(MailResult)> done) override;
    void alert(const std::string& title, const std::string& message, const std::string& button) override;
    void setScreenNeverSleeps(bool never) override;

    // Runs finished mail completions; the run loop calls it each frame on the main thread.
    void poll();
    // The window alerts belong to (may be null).
    void setWindow(SDL_Window* w) { window_ = w; }
    // How a URL is opened: 0 on success. SDL_OpenURL unless a test replaces it.
    std::function<int(const std::string&)> opener;
    // True for the URLs this bridge hands to the system.
    static bool allowedUrl(const std::string& url, const std::vector<std::string>& extraSchemes = {});

private:
    bool open(const std::string& url);
    Log* log_;
    NativeOptions options_;
    SDL_Window* window_ = nullptr;
    std::vector<std::pair<std::function<void(MailResult)>, MailResult>> finished_;
};

}  // namespace zb::sdl
