// The spoken task of a counting game: the words before the number, the number asked for, and
// the words after it, each line starting when the one before has ended ("Let's count! Drag",
// "Four!", "logs onto the fire!"), so a child who cannot read the sign hears how many.
#pragma once
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

struct CountingTask {
    const char* before;  // voice line spoken before the number
    const char* after;   // voice line spoken after it
};

// The voice line that says n ("Lines/Numbers/7").
std::string numberLine(int n);

// Routine: the task's three lines on `voice`, each its own clip; nothing without a voice.
zb::Routine sayCountingTask(zb::Weak<zb::AudioSource> voice, CountingTask task, int number);
