/*
 * Passes requests to the native bridge or the web client, whichever the engine has. Links, mail
 * and alerts are traced before the backend is asked, so the trace shows them even when there is no
 * backend.
 */
#include "platform/native/system.h"

#include "platform/core/engine.h"

namespace zb {

void openUrl(Engine& e, const std::string& url) {
    if (e.tracing()) e.emit("url", {{"url", Value::fromString(url)}});
    if (auto* n = e.native()) n->openUrl(url);
    else e.log().warn("native: no system to open '" + url + "'");
}

bool mailAvailable(Engine& e) { return e.native() && e.native()->mailAvailable(); }

void composeMail(Engine& e, const MailRequest& mail, std::function<void(MailResult)> done) {
    if (e.tracing()) {
        Value to;
        to.kind = Value::Kind::Array;
        for (auto& t : mail.to) to.items.push_back(Value::fromString(t));
        e.emit("mail", {{"subject", Value::fromString(mail.subject)}, {"body", Value::fromString(mail.body)}, {"to", to}});
    }
    // An empty `done` is replaced by a function that does nothing, so the backend can call it
    // unchecked. Without a backend, Failed is reported before this returns.
    if (auto* n = e.native())
        n->composeMail(
            mail, done ? done : [](MailResult) {});
    else if (done) done(MailResult::Failed);
}

void showAlert(Engine& e, const std::string& title, const std::string& message, const std::string& button) {
    if (e.tracing())
        e.emit("alert", {{"title", Value::fromString(title)},
                         {"message", Value::fromString(message)},
                         {"button", Value::fromString(button)}});
    if (auto* n = e.native()) n->alert(title, message, button);
}

void setScreenNeverSleeps(Engine& e, bool never) {
    if (auto* n = e.native()) n->setScreenNeverSleeps(never);
}

// Asks the client first, so deadlines follow a clock that a test moves by hand.
double webSeconds(Engine& e) {
    if (auto* w = e.web()) return w->seconds();
    return WebClient::steadySeconds();
}

std::shared_ptr<WebRequest> download(Engine& e, const std::string& url, WebRequest::Kind kind) {
    std::shared_ptr<WebRequest> r;
    if (auto* w = e.web()) r = w->get(url, kind);
    // Covers both no client and a client that returned null. The caller gets a request in either
    // case, here one already done and carrying an error.
    if (!r) {
        r = std::make_shared<WebRequest>();
        r->url = url;
        r->kind = kind;
        r->done = true;
        r->error = "no network";
    }
    // A request that failed at once is watched too, so it is handed on like any other.
    e.watchDownload(r);
    return r;
}

}  // namespace zb
