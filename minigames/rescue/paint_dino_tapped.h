// A dinosaur of the painting game: tapped with the paint it wants, it is painted in it and
// counts; tapped with another paint, it is a wrong answer.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/ui/picture.h"

class PaintDino_Manager;

class PaintDino_Tapped : public zb::Component {
public:
    static void bind(zb::Binder<PaintDino_Tapped>& b);

    // Fields, in declaration order.
    zb::Weak<zb::Picture> thisTexture;       // own picture, found when the scene starts
    zb::Weak<PaintDino_Manager> managerRef;  // found on "GameController" when the scene starts
    std::string id;                          // the colour this dinosaur wants (scene)

    void started() override;
    // Its button: paints it when the paint is right (and switches the button off).
    void BlockTappedButton();
};
