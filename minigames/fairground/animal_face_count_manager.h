// Animal faces: a set of animal faces in four colours; the child counts each colour and drags
// the matching number onto it. Four right numbers win. The speakers say each colour's count.
#pragma once
#include <string>

#include "minigames/fairground/fairground_drag.h"
#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

class AnimalFaceCount_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<AnimalFaceCount_Manager>& b);

    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;    // (scene)
    zb::Weak<zb::AudioSource> narration;  // number lines on pick-up (scene)
    zb::Weak<zb::Object> uiroot;          // parent of the chosen set (scene)

    static constexpr int kSets = 3;  // "Games/AnimalFaces/set_1" .. set_3
    static constexpr int kTarget = 4;
    static constexpr float kDelay = 0.5f;  // praise and win

    void started() override;
    void AudioWhenDragged(const std::string& id);
    void CorrectMatch(const std::string& num);
};

// One per animal-face set template: the counts it shows and the speakers that say them.
class AnimalFaceCountSet_Controls : public zb::Component {
public:
    static void bind(zb::Binder<AnimalFaceCountSet_Controls>& b);

    int orangeCount = 0, blueCount = 0, pinkCount = 0, redCount = 0;  // (template)
    zb::Weak<zb::AudioSource> narration;                              // (template)

    void OrangeSpeaker() { say(orangeCount); }
    void BlueSpeaker() { say(blueCount); }
    void PinkSpeaker() { say(pinkCount); }
    void RedSpeaker() { say(redCount); }

private:
    void say(int count);
};

// A number label to drag onto the faces it counts; says its number when picked up.
class Drag_AnimalFaceNum : public FairgroundDrag {
public:
    static void bind(zb::Binder<Drag_AnimalFaceNum>& b);

    std::string number;   // the number line said on pick-up (scene)
    std::string thisNum;  // its label's text, read on the first frame

    void firstFrame() override;
    void dragStart() override;

protected:
    void succeed(Surface_Generic& surface) override;
};
