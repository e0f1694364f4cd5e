// A scene picker for trying scenes by their number in the app's scene order: Up and Down
// change the number shown on a label (within the order: 0 to its last), LoadTestLevel opens
// that scene.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/label.h"

class Testing_Levels : public zb::Component {
public:
    static void bind(zb::Binder<Testing_Levels>& b);

    int testLevel = 0;          // number in the scene order
    zb::Weak<zb::Label> label;  // shows testLevel (editor-set)

    void Up();
    void Down();
    void LoadTestLevel();

private:
    void show();
};
