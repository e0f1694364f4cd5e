// The parents' part of the settings scene: the three volumes (voices, sounds, music), each in
// four big steps from off to full, and the grown-up gate's switch. Every change is stored at once
// and heard at once; every start applies the stored volumes. The music dips under a voice line.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/ui/toggle.h"

namespace zb {
class Engine;
}

class SoundSettings : public zb::Component {
public:
    static void bind(zb::Binder<SoundSettings>& b);

    static constexpr int kSteps = 4;                  // 0 off, 1, 2, 3 full
    static constexpr float kMusicUnderVoice = 0.35f;  // the music's level while a voice speaks
    static constexpr const char* kVoiceKey = "volumeVoice";
    static constexpr const char* kSoundsKey = "volumeSounds";
    static constexpr const char* kMusicKey = "volumeMusic";

    // Fields (scene): each row holds its steps "Step0".."Step3", the chosen one shown lit.
    zb::Weak<zb::Object> voiceRow;
    zb::Weak<zb::Object> soundsRow;
    zb::Weak<zb::Object> musicRow;
    zb::Weak<zb::Toggle> gateSwitch;  // on = the grown-up gate guards the way out

    // The level of a step (0 .. 1).
    static float levelOf(int step);
    // Sets the mixer to the stored steps (full when nothing is stored) and the music's dip.
    static void applyStored(zb::Engine& e);

    void started() override;
    void VoiceStep(int step);
    void SoundsStep(int step);
    void MusicStep(int step);
    void GateChanged();

private:
    void setStep(const char* key, int step);
    void showSteps();
    bool showing_ = false;
};
