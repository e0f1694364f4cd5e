// Easing curves for tweens, by the names scene files use: "linear", "easeIn", "easeOut",
// "easeInOut", "backOut" and "bounceOut".
#pragma once
#include <optional>
#include <string>

namespace zb {

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut, BackOut, BounceOut };

std::optional<Easing> easingFromName(const std::string& name);
// Maps a factor 0..1 to the eased value (0 at 0, 1 at 1).
float ease(Easing e, float t);

}  // namespace zb
