/*
 * Keeps one program-wide list of listeners as raw pointers it does not own, and delivers each
 * event directly, before tellFeedbackListeners() returns.
 */
#include "framework/feedback_listener.h"

#include <algorithm>
#include <vector>

namespace {
// Built at the first call, so a listener may register during static initialization in any order.
std::vector<FeedbackListener*>& listeners() {
    static std::vector<FeedbackListener*> all;
    return all;
}
}  // namespace

void addFeedbackListener(FeedbackListener* listener) {
    auto& all = listeners();
    if (listener && std::find(all.begin(), all.end(), listener) == all.end()) all.push_back(listener);
}

void removeFeedbackListener(FeedbackListener* listener) {
    auto& all = listeners();
    all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}

void tellFeedbackListeners(const FeedbackEvent& event) {
    // A copy, so a listener that removes itself (or another) while told is safe.
    const std::vector<FeedbackListener*> now = listeners();
    // A listener added during heard() is not in the copy, so it hears from the next event on.
    for (FeedbackListener* l : now) {
        const auto& all = listeners();
        if (std::find(all.begin(), all.end(), l) != all.end()) l->heard(event);
    }
}
