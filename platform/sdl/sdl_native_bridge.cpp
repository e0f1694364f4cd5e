// The SDL native bridge (see sdl_native_bridge.h).
#include "platform/sdl/sdl_native_bridge.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "platform/sdl/sdl_log.h"

namespace zb::sdl {

// Passes URLs, mail, alerts and the screen saver setting on to SDL. openUrl() and composeMail()
// share open(), which calls the replaceable opener only after allowedUrl() agrees. Mail results
// are queued in finished_ and handed out by poll(), so completions run only if poll() is called.
SdlNativeBridge::SdlNativeBridge(Log* log, NativeOptions options) : log_(log), options_(options) {
    opener = [](const std::string& url) { return SDL_OpenURL(url.c_str()); };
}

bool SdlNativeBridge::allowedUrl(const std::string& url, const std::vector<std::string>& extraSchemes) {
    // Refuses control characters, spaces and DEL anywhere in the URL; bytes from 0x80 up pass.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x21 || c == 0x7f; })) return false;
    std::string lower(url.substr(0, 32));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("mailto:", 0) == 0) return true;
    for (auto& scheme : extraSchemes)
        if (lower.rfind(scheme + ":", 0) == 0) return true;
    return false;
}

bool SdlNativeBridge::open(const std::string& url) {
    if (!allowedUrl(url, options_.extraSchemes)) {
        logLine(log_, LogLevel::Warning, "open url refused (not an allowed scheme): " + url.substr(0, 200));
        return false;
    }
    if (opener(url) != 0) {
        logLine(log_, LogLevel::Warning, "open url failed: " + url.substr(0, 200) + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlNativeBridge::openUrl(const std::string& url) { open(url); }

void SdlNativeBridge::composeMail(const MailRequest& mail, std::function<void(MailResult)> done) {
    // Sent means only that the link was opened, not that a mail left.
    bool ok = options_.mailAvailable && open(mailtoLink(mail));
    if (!options_.mailAvailable) logLine(log_, LogLevel::Warning, "mail: no mail handler");
    // Completion goes through poll(): the caller never sees it from inside composeMail.
    if (done) finished_.emplace_back(std::move(done), ok ? MailResult::Sent : MailResult::Failed);
}

void SdlNativeBridge::poll() {
    if (finished_.empty()) return;
    // Moved out first, because a completion may call composeMail() and grow finished_ during the
    // loop; its result waits for the next poll().
    auto ready = std::move(finished_);
    finished_.clear();
    for (auto& [done, result] : ready) done(result);
}

void SdlNativeBridge::alert(const std::string& title, const std::string& message, const std::string& button) {
    SDL_MessageBoxButtonData buttons[1] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0,
         button.empty() ? "OK" : button.c_str()}};
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(), message.c_str(), 1, buttons, nullptr};
    int pressed = 0;
    // Blocks the caller until the box is closed.
    if (SDL_ShowMessageBox(&box, &pressed) != 0)
        logLine(log_, LogLevel::Warning, "alert not shown (" + std::string(SDL_GetError()) + "): " + title + ": " + message);
}

void SdlNativeBridge::setScreenNeverSleeps(bool never) {
    if (never) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

}  // namespace zb::sdl
