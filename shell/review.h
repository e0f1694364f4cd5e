// The review prompt and the support mail as the navigator reaches them: the check when a
// navigator starts (it acts only in the end scene), the review button and the contact button.
#pragma once

class LevelLoader;

void reviewCheckAtStart(LevelLoader& loader);
void reviewAppPressed(LevelLoader& loader);
void contactUs(LevelLoader& loader);
