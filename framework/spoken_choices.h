// The answers of a quiz read out once after its question, in reading order (the top row first,
// each row from the left), each answer growing a little while its words are spoken, so a child
// who cannot read hears which button says what.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

struct SpokenChoice {
    zb::Weak<zb::Object> box;  // the answer's button
    std::string line;          // the voice line that says it
};

// Sorts the choices into reading order by their world positions.
void inReadingOrder(std::vector<SpokenChoice>& choices);

// Routine: waits while `question` speaks (a frame first, so a line that starts with the scene
// is heard), then says each choice on `voice`. Missing sources or lines are skipped.
zb::Routine sayChoices(zb::Weak<zb::AudioSource> question, zb::Weak<zb::AudioSource> voice,
                       std::vector<SpokenChoice> choices);

// Puts every choice back at its own size (after an answer cut the reading short).
void restChoices(const std::vector<SpokenChoice>& choices);
