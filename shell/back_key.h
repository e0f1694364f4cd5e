// What the device's back key does: it closes a grown-up gate that shows; otherwise it quits on
// the main menu, goes from the parents' page back to the settings, does nothing on the goodbye
// (a child cannot leave it), and goes to the main menu from anywhere else.
#pragma once

namespace zb {
class Engine;
}

void backKeyPressed(zb::Engine& e);
