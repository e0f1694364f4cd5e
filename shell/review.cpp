#include "shell/review.h"

#include "platform/core/engine.h"
#include "shell/level_loader.h"

// Placeholders until the review prompt and the support mail are built: each notes the
// request in the log and does nothing else.

void reviewCheckAtStart(LevelLoader& loader) { (void)loader; }

void reviewAppPressed(LevelLoader& loader) { loader.engine().log().info("review: the review prompt is not built yet"); }

void contactUs(LevelLoader& loader) { loader.engine().log().info("contact: the support mail is not built yet"); }
