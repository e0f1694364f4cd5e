// The two-tap try of the pair games (books, flags, eggs, blocks): the first item tapped wobbles
// and stops answering, the second ends the try; a pair bursts into fireworks at both touches and
// goes, anything else settles back. It works on the manager's own fields, which the scenes and
// the tests read by name, so each game keeps them as they are.
#pragma once
#include <string>

#include "framework/feedback.h"
#include "framework/hint.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

namespace zb {
class Engine;
class Object;
}  // namespace zb

class PairTaps {
public:
    PairTaps(int& selected, zb::Weak<zb::Object>& first, zb::Weak<zb::Object>& second, std::string& firstId,
             std::string& secondId, zb::Vec3& firstTouch, zb::Vec3& secondTouch)
        : selected_(selected),
          first_(first),
          second_(second),
          firstId_(firstId),
          secondId_(secondId),
          firstTouch_(firstTouch),
          secondTouch_(secondTouch) {}

    // A tapped item joins the try: the first one wobbles, both stop answering, and the touch
    // point (or the item's place when nothing touches) is kept for the fireworks. True when it
    // was the second, so the try is ready to be compared.
    bool take(zb::Engine& e, zb::Object& item, const std::string& id);
    // Both items of the try have one id.
    bool same() const { return firstId_ == secondId_; }
    // A found pair: fireworks at both touches, both items go, the next try starts empty.
    void clearPair(zb::Engine& e);
    // Both items back to rest (no wobble, straight, tappable again); the next try starts empty.
    void reset();
    // A try that is no pair: the hint is told where the right answer is (once the next try
    // holds one item, the other active `Item` of its id), the wrong answer is said, and both
    // items go back to rest.
    template <class Item>
    void mismatch(Hint& hint, const Feedback& feedback) {
        int* selected = &selected_;
        std::string* firstId = &firstId_;
        zb::Weak<zb::Object>* first = &first_;
        hint.answerWhere<Item>([selected, firstId, first](Item& item) {
            return *selected == 1 && item.id == *firstId && item.object() != first->get();
        });
        feedback.wrong();
        reset();
    }

private:
    int& selected_;
    zb::Weak<zb::Object>& first_;
    zb::Weak<zb::Object>& second_;
    std::string& firstId_;
    std::string& secondId_;
    zb::Vec3& firstTouch_;
    zb::Vec3& secondTouch_;
};
