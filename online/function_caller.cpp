/*
 * Downloads a table of shares, reads it into the component's weights, then draws a number and
 * calls the function in the slot it falls to. A failed or empty download still leads to a pick,
 * made with the weights already held, while a table with a bad piece ends the routine without one.
 * Slots need filling through SetFunction beforehand, since an empty slot is passed over.
 */
#include "online/function_caller.h"

#include "platform/core/engine.h"
#include "platform/native/system.h"
#include "shell/build_settings.h"

void FunctionCaller::bind(zb::Binder<FunctionCaller>& b) {
    b.op("CallFuntions", &FunctionCaller::CallFuntions);
    b.op("TestFunction", &FunctionCaller::TestFunction);
    b.op("CallRandomFunction", &FunctionCaller::CallRandomFunction);
}

void FunctionCaller::SetFunction(int index, std::function<void()> function) {
    if (index < 0 || index >= weighted::kSlots) {
        engine().log().error("FunctionCaller: no slot " + std::to_string(index));
        return;
    }
    functions[static_cast<size_t>(index)] = std::move(function);
}

void FunctionCaller::CallFuntions() {
    // The pick waits for the download, so the callback holds a weak handle and does nothing once
    // the component is gone.
    zb::Weak<FunctionCaller> self(this);
    startRoutine(GetParametersFromServer([self] {
        if (auto* c = self.get()) c->TestFunction();
    }));
}

zb::Routine FunctionCaller::GetParametersFromServer(std::function<void()> callback) {
    auto req = zb::download(engine(), BuildSettings::current().tableUrl, zb::WebRequest::Kind::Text);
    co_await zb::waitDownload(req);
    if (!req->ok) engine().log().warn("FunctionCaller: table download failed: " + req->error + "; the old table stays");
    const std::string text = req->ok ? req->text : std::string();
    if (!text.empty() && weighted::readTable(text, probabilities).badPiece) {
        engine().log().error("Error parsing remote configuration");
        co_return;
    }
    if (callback) callback();
}

void FunctionCaller::TestFunction() { CallRandomFunction(); }

void FunctionCaller::CallRandomFunction() { callForDraw(engine().random().range(1, 101)); }

void FunctionCaller::callForDraw(int a) {
    // Shares of 50, 30, 0 and 0 leave 20 of the 100 draws calling nothing.
    weighted::walkShares(probabilities, a, [this](int i) {
        if (auto& f = functions[static_cast<size_t>(i)]) f();
    });
}
