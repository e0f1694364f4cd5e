// The review prompt and the support mail as a scene's navigator reaches them: whether the
// prompt is due as a scene starts (only in the end scene), the prompt itself and the contact
// mail. They take what they need as arguments, so they know nothing of the navigator.
#pragma once
#include <functional>
#include <string>

#include "platform/core/handle.h"
#include "platform/native/native_bridge.h"

namespace zb {
class Component;
class Engine;
}  // namespace zb

// True in the end scene until the prompt was answered with like or dislike, and at most twice
// per run after "later".
bool reviewDueAtStart(zb::Engine& e);
// The review voice line and the pop-up under "UI Root" (logged and skipped without one).
void showReviewPrompt(zb::Engine& e);
// The support mail with the store facts, or the no-mail alert; `finished` runs when the
// composer is done, unless `owner` is gone by then.
void contactUs(zb::Engine& e, const std::string& huaweiID, const std::string& samsungID, zb::Weak<zb::Component> owner,
               std::function<void(zb::MailResult)> finished);
