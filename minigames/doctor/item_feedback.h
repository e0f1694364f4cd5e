// The try-again feedback of the doctor pack's drag items, which reach the app object themselves
// (they hold their manager, not a MiniGame base).
#pragma once

namespace zb { class Component; }

// UserMadeAMistake on the app object; logged and skipped when the scene has none.
void itemMistake(const zb::Component& item);
// Logs that an item's manager reference is empty (a scene error: the item's answer is lost).
void itemWithoutManager(const zb::Component& item);
