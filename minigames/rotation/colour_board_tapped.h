// One shape of the colour board: its id, and the tap that colours it when the selected brush
// has the shape's colour.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/ui/picture.h"

class ColourBoard_Manager;

class ColourBoard_Tapped : public zb::Component {
public:
    static void bind(zb::Binder<ColourBoard_Tapped>& b);

    std::string id;  // the shape (see the shape table)

    void started() override;
    // Bound to the shape's button.
    void BlockTappedButton();

private:
    zb::Weak<zb::Picture> picture_;
    zb::Weak<ColourBoard_Manager> manager_;
};
