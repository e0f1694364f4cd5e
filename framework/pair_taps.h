// The two-tap try of the pair games (books, flags, eggs, blocks): the first item tapped wobbles
// and stops answering, the second ends the try; a pair bursts into fireworks at both touches and
// goes, anything else settles back. It works on the manager's own fields, which the scenes and
// the tests read by name, so each game keeps them as they are.
#pragma once
#include <string>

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
        : selected_(selected), first_(first), second_(second), firstId_(firstId), secondId_(secondId),
          firstTouch_(firstTouch), secondTouch_(secondTouch) {}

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

private:
    int& selected_;
    zb::Weak<zb::Object>& first_;
    zb::Weak<zb::Object>& second_;
    std::string& firstId_;
    std::string& secondId_;
    zb::Vec3& firstTouch_;
    zb::Vec3& secondTouch_;
};
