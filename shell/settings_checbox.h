// The difficulty choice on the settings scene: two toggles, "normal" and "easy", of which one
// is on. The difficulty the games play by is shown when the scene starts (normal unless "easy"
// is stored); switching a toggle on stores its choice, switching one off stores nothing.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/toggle.h"

class Settings_Checbox : public zb::Component {
public:
    static void bind(zb::Binder<Settings_Checbox>& b);

    // Fields, in declaration order (editor-set).
    zb::Weak<zb::Toggle> normal;
    zb::Weak<zb::Toggle> easy;

    void started() override;

    // Bound to the toggles' change events.
    void onCheckboxNormalState();
    void onCheckboxEasyState();

private:
    bool showing_ = false;  // showing the stored choice: not a choice of its own
};
