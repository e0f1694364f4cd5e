// One balloon of the alphabet balloons: its letter (set by the manager) and the tap that
// reports it, with the balloon's own object, to the manager.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

class AlphabetBalloon_Manager;

class AlphabetBalloon_Balloon : public zb::Component {
public:
    static void bind(zb::Binder<AlphabetBalloon_Balloon>& b);

    std::string id;  // the letter on the balloon

    void started() override;
    // Bound to the balloon's button.
    void BalloonPressed();

private:
    zb::Weak<AlphabetBalloon_Manager> manager_;
};
