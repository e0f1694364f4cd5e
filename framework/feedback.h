// The feedback seam: what every game and drag item says of the child's moves, and the one place
// that turns it into the hint, the voice lines, the win and the play record.
//
//   right(asked)      a right answer: the hint ends, fireworks at the touch point and the chime
//   wrong(place)      a wrong answer: the hint counts it (and shows on `place`, the right place,
//                     when the game knows it), the try-again line
//   point(delay)      the praise line, now or after the game's own word
//   win(delay, op)    the win, once a scene: the dance ("WinDance", "WinDanceWren") or the end
//                     of a game that finishes without one ("UserCompletedAMiniGame")
//
// Each of them is told to the feedback listeners (framework/feedback_listener.h) with the scene
// and what the child was asked for (`asking`), once per answer. The lines themselves are the
// shared feedback's (framework/shared_feedback.h); whether a line sounds, waits or is refused
// is the mixer's one voice policy.
//
// A seam is a small handle made where it is used: `Feedback(*this).wrong(place)`; a manager
// says `feedback()` (framework/minigame.h).
#pragma once
#include <string>

#include "platform/core/component.h"

namespace zb {
class Object;
}
class Hint;
class SharedFeedback;

class Feedback {
public:
    explicit Feedback(const zb::Component& speaker) : speaker_(speaker) {}

    // What the child is asked for now (a letter, number, colour or shape): told with each
    // answer until the game asks for something else.
    void asking(const std::string& what) const;

    // A right answer: the hint ends, fireworks at the touch point and the chime.
    void right(const std::string& asked = {}) const;
    // A right answer the game rewards in its own way (only the fireworks, only the chime, or
    // the chime later, after its own word).
    void rightQuietly(const std::string& asked = {}) const;
    void fireworks() const;
    void chime(float delay = 0) const;
    // The chime alone, for something shown that is no answer (a counted object revealed).
    void revealChime() const;
    // A generic drag item's right drop also starts the count of wrong answers again.
    void startCountingMistakes() const;

    // A wrong answer: the hint counts it (showing on `rightPlace` when given), the try-again
    // line now or after `delay` seconds.
    void wrong(zb::Object* rightPlace = nullptr, float delay = 0) const;

    // The praise line, now or after `delay` seconds.
    void point(float delay = 0) const;

    // The win, once a scene: at once when delay <= 0, else after `delay` seconds. False when the
    // win of this scene was asked for before (nothing more happens).
    bool win(float delay, const std::string& op = "WinDance") const;
    // The win of this scene has been asked for.
    bool won() const;
    // The hint has begun to show (told to the listeners).
    void hintShown() const;
    // A praise or try-again line sounds or waits its turn.
    bool speaking() const;

private:
    SharedFeedback* shared() const;
    Hint* hint() const;
    void tell(int kind, const std::string& asked) const;
    void ask(const std::string& op, float delay) const;
    const zb::Component& speaker_;
};
