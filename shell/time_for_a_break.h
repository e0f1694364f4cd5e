// The goodbye scene shown once the day's play time reached the daily limit: the mascot waves and
// says "Time for a break! See you tomorrow!". No tap of a child leads anywhere from it and the
// back key does nothing; the grown-ups' button asks the gate, and a grown-up who passes it opens
// play again for the rest of the day. When the break is no longer due (the next day has come,
// or the limit was lifted) the scene gives way to the main menu by itself; opened while no break
// is due (a scene picker, a tour of the scenes) it stays.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

class TimeForABreak : public zb::Component {
public:
    static void bind(zb::Binder<TimeForABreak>& b);

    static constexpr const char* kGuards = "To play again today";

    void started() override;
    void step(float dt) override;
    // Bound to the grown-ups' button.
    void GrownUpPressed();

private:
    void backToPlay();
    bool breakWasDue_ = false;
};
