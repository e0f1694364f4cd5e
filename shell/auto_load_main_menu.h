// The start-up scene's one behaviour: half a second after the scene starts it marks that the
// app has been opened ("firstTimeOpening") and opens the main menu.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

class AutoLoad_MainMenu : public zb::Component {
public:
    static void bind(zb::Binder<AutoLoad_MainMenu>& b);
    static constexpr float kWait = 0.5f;  // seconds before the main menu opens
    void started() override;

private:
    zb::Routine openMainMenu();
};
