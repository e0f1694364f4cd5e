// The game's way to the native bridge and the web: every request is traced and logged, and a
// missing backend is survived (nothing opens, downloads fail with an error text).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/native/native_bridge.h"
#include "platform/native/web.h"

namespace zb {

class Engine;

void openUrl(Engine& e, const std::string& url);
bool mailAvailable(Engine& e);
void composeMail(Engine& e, const MailRequest& mail, std::function<void(MailResult)> done = {});
void showAlert(Engine& e, const std::string& title, const std::string& message, const std::string& button);
void setScreenNeverSleeps(Engine& e, bool never);
// Seconds on the web's steady clock (see WebClient::seconds): what download deadlines count.
double webSeconds(Engine& e);
// Starts a download; when it completes (on the main thread) it is traced.
std::shared_ptr<WebRequest> download(Engine& e, const std::string& url, WebRequest::Kind kind);

}  // namespace zb
