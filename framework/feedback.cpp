/*
 * Turns one reported move into calls on the hint, the shared feedback object and the listeners.
 * The handle holds only a reference to its speaker, so it must not outlive that component. What
 * has to last is kept elsewhere: the misses in Hint; the win flag, the mistake count and the
 * current question in SharedFeedback. Without that shared object the sounds are skipped, yet
 * tell() still reaches the listeners.
 */
#include "framework/feedback.h"

#include <set>

#include "framework/feedback_listener.h"
#include "framework/hint.h"
#include "framework/shared_feedback.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"


// The scene's hint; a manager off the object tagged "GameController" keeps its own.
Hint* Feedback::hint() const {
    // Hint::in() adds a hint to the tagged object if it has none, while the fallback below only
    // looks one up. The result can therefore be null, and callers check it.
    if (Hint* h = Hint::in(speaker_.engine())) return h;
    return speaker_.object()->get<Hint>();
}

SharedFeedback* Feedback::shared() const {
    SharedFeedback* s = SharedFeedback::instance();
    if (!s) {
        static std::set<const zb::Component*> warned;
        // insert() reports true only for an address not yet in the set, so a speaker that asks
        // many times logs one warning.
        if (warned.insert(&speaker_).second)
            speaker_.engine().log().warn("'" + speaker_.typeName() + "': no app object in the scene, so no shared feedback");
    }
    return s;
}

void Feedback::tell(int kind, const std::string& asked) const {
    auto& e = speaker_.engine();
    // Taken from instance() and not shared(), so a missing app object logs nothing here and merely
    // skips the per-frame check.
    SharedFeedback* shared = SharedFeedback::instance();
    if (shared && !shared->firstTellThisFrame(kind)) return;
    FeedbackEvent ev;
    ev.kind = static_cast<FeedbackKind>(kind);
    ev.scene = e.sceneName();
    if (!asked.empty()) ev.asked = asked;
    else if (shared) ev.asked = shared->asked;
    tellFeedbackListeners(ev);
}

// The operation is called by name, so `op` must be one that SharedFeedback answers to. A delayed
// call is handed to the shared object, not to the speaker.
void Feedback::ask(const std::string& op, float delay) const {
    SharedFeedback* s = shared();
    if (!s) return;
    if (delay <= 0) speaker_.engine().callNamed(*s, op);
    else s->callLater(op, delay);
}

void Feedback::asking(const std::string& what) const {
    if (SharedFeedback* s = SharedFeedback::instance()) s->asked = what;
}

void Feedback::right(const std::string& asked) const {
    fireworks();
    chime();
    tell(static_cast<int>(FeedbackKind::Right), asked);
}

void Feedback::rightQuietly(const std::string& asked) const {
    if (Hint* h = hint()) h->solved();
    tell(static_cast<int>(FeedbackKind::Right), asked);
}

void Feedback::fireworks() const {
    if (Hint* h = hint()) h->solved();
    if (SharedFeedback* s = shared()) s->AddFireworks();
    tell(static_cast<int>(FeedbackKind::Right), {});
}

// Only the sound waits: with a delay of 1.5 the hint ends and the listeners are told now, and
// MagicSoundFx is asked for 1.5 seconds later.
void Feedback::chime(float delay) const {
    if (Hint* h = hint()) h->solved();
    if (delay > 0) ask("MagicSoundFx", delay);
    else if (SharedFeedback* s = shared()) s->MagicSoundFx();
    tell(static_cast<int>(FeedbackKind::Right), {});
}

void Feedback::startCountingMistakes() const {
    if (SharedFeedback* s = shared()) s->wrongAnswerCount = 0;
}

void Feedback::wrong(zb::Object* rightPlace, float delay) const {
    tell(static_cast<int>(FeedbackKind::Wrong), {});  // before the hint it may bring
    // The first miss in a row only raises the hint's count to 1; the second reaches
    // kMissesBeforeHint and can show the glow, which calls hintShown() from inside this call.
    if (Hint* h = hint()) h->missed(rightPlace);
    if (delay > 0) ask("UserMadeAMistake", delay);
    else if (SharedFeedback* s = shared()) s->UserMadeAMistake();
}

void Feedback::point(float delay) const {
    if (Hint* h = hint()) h->solved();
    if (delay > 0) ask("UserScoredAPoint", delay);
    else if (SharedFeedback* s = shared()) s->UserScoredAPoint();
    tell(static_cast<int>(FeedbackKind::Point), {});
}

bool Feedback::win(float delay, const std::string& op) const {
    SharedFeedback* s = SharedFeedback::instance();
    if (s && s->winAsked) return false;
    // Set before ask(), because a delay of 0 runs the operation at once, and a win() called from
    // within it then returns false.
    if (s) s->winAsked = true;
    if (Hint* h = hint()) h->solved();
    ask(op, delay);
    tell(static_cast<int>(FeedbackKind::Win), {});
    return true;
}

void Feedback::hintShown() const { tell(static_cast<int>(FeedbackKind::Hint), {}); }

void Feedback::revealChime() const {
    if (SharedFeedback* s = shared()) s->MagicSoundFx();
}

bool Feedback::speaking() const {
    SharedFeedback* s = SharedFeedback::instance();
    auto* voice = s ? s->userMessageAudio.get() : nullptr;
    return voice && voice->isPlaying();
}

bool Feedback::won() const {
    SharedFeedback* s = SharedFeedback::instance();
    return s && s->winAsked;
}
