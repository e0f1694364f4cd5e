// One block of the block pairs: a tap hands it, with its id, to the pairs manager.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

class MatchBlock_Block : public zb::Component {
public:
    static void bind(zb::Binder<MatchBlock_Block>& b);

    std::string id;  // blocks with equal ids pair up (scene)

    // Bound to the block's button; the manager is looked up on each press.
    void BlockPressed();
};
