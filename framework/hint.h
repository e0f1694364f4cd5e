// The gentle hint every game shares: after two wrong tries in a row at one step, the right
// target shows itself (a soft glow just under it, slowly pulsing) until the child gets it
// right, leaves or wins. It changes nothing of a game: no rule, score, counter or voice line.
// Where the right target is comes from the drag kit (the place that matches the item held or
// last held) or from the manager, which names its right answer once (`answerIs`, `answerWhere`,
// `answerButton`, `answer`).
// A game that names nothing and has no drag kit items shows no hint. The preference "hints"
// (int 1 on, 0 off, absent on) is read at the moment a hint would show.
#pragma once
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

class Hint : public zb::Component {
public:
    static void bind(zb::Binder<Hint>&) {}

    static constexpr int kMissesBeforeHint = 2;          // wrong tries in a row at one step
    static constexpr const char* kPreference = "hints";  // int 1/0, absent = on
    static constexpr const char* kGlowTemplate = "Prefabs/HintGlow";
    static constexpr float kGlowGrowth = 1.45f;  // glow size over the target's size
    static constexpr float kSmallestGlow = 140;  // world units, for small targets

    using Finder = std::function<zb::Object*()>;

    // The scene's hint: on the object tagged "GameController" (added at first use), null when
    // the scene has none.
    static Hint* in(zb::Engine& e);
    // The hint on this object (added at first use).
    static Hint& on(zb::Object& o);

    // The manager names where the right answer of the current step is. Once two tries in a row
    // have missed it is asked every frame, so the glow follows the game's current question (a
    // pair game names the partner of the card turned up, and nothing while none is).
    void answer(Finder where) { answer_ = std::move(where); }
    // The component whose state the answer reads: the answer is not asked once it is gone.
    void answerBelongsTo(zb::Component& owner) { answerOwner_ = &owner; }
    // The right answer is the first active item of type Item for which `pred(item)` holds.
    template <class Item, class Pred>
    void answerWhere(Pred pred) {
        answer([this, pred]() -> zb::Object* {
            zb::Object* found = nullptr;
            engine().forEachObject([&](zb::Object& o) {
                if (found || !o.isActiveInTree()) return;
                if (auto* item = o.get<Item>(); item && pred(*item)) found = &o;
            });
            return found;
        });
    }
    // The right answer is the active item of type Item whose `field` equals `right()`.
    template <class Item, class V, class F>
    void answerIs(V Item::*field, F right) {
        answerWhere<Item>([field, right](Item& item) { return item.*field == right(); });
    }

    // The right answer is the active, enabled button bound to the operation `op` (a quiz whose
    // scene wires its right choice to "CorrectAnswerPressed", say).
    void answerButton(const std::string& op);
    // The same, for a game whose right button's operation follows its state ("" = none now).
    void answerButton(std::function<std::string()> op);

    // A wrong try at the current step. The second in a row shows the hint: where the
    // manager's answer says when it names one, else on `rightPlace` (the drag kit's place for
    // the item), else on the last place the drag kit gave.
    void missed(zb::Object* rightPlace = nullptr);
    // The child picked up an item: while the hint shows it moves to that item's right place.
    void holding(zb::Object* rightPlace);
    // A right move or the win: the count starts again and the glow goes.
    void solved();

    // The glow while it shows (null otherwise) and the target it glows under.
    zb::Object* glow() const { return glow_.get(); }
    zb::Object* shownOn() const { return glow_.get() ? target_.get() : nullptr; }

    void step(float dt) override;
    void destroyed() override { hide(); }

private:
    bool wanted() const;
    bool hasAnswer() const { return answer_ && (!answerOwner_.token() || answerOwner_.get()); }
    zb::Object* rightTarget(zb::Object* given) const;
    // Shows, moves or takes away the glow once enough tries have missed.
    void refresh(zb::Object* given);
    void show(zb::Object* target);
    void hide();
    void follow();

    Finder answer_;
    zb::Weak<zb::Component> answerOwner_;
    zb::Weak<zb::Object> lastPlace_;  // the last right place the drag kit gave
    zb::Weak<zb::Object> target_;
    zb::Weak<zb::Object> glow_;
    int misses_ = 0;
    bool noGlow_ = false;  // the glow's template is missing (logged once): nothing to show
};
