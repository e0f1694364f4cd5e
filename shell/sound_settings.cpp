/*
 * Keeps the volume steps and the gate's switch in the preferences, which are the one source for
 * both the mixer and the lit pictures. A press stores its step, then mixer and rows are refreshed
 * from what was stored.
 */
#include "shell/sound_settings.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/picture.h"
#include "shell/grown_up_gate.h"

namespace {
int storedStep(zb::Engine& e, const char* key) {
    // Nothing stored reads as step 3, full. A stored number outside the range is pulled in, so 9
    // gives 3 and -1 gives 0.
    return std::clamp(e.preferences().getInt(key, SoundSettings::kSteps - 1), 0, SoundSettings::kSteps - 1);
}

void showRow(zb::Object* row, int chosen) {
    if (!row) return;
    for (int i = 0; i < SoundSettings::kSteps; ++i) {
        zb::Object* step = row->child("Step" + std::to_string(i));
        auto* pic = step ? step->get<zb::Picture>() : nullptr;
        // A row may lack a step or its picture; the others are still drawn.
        if (!pic) continue;
        // With step 2 chosen, Step2 gets "step2_on" and Step0 gets "step0_off".
        pic->setTexture("Textures/Settings/step" + std::to_string(i) + (i == chosen ? "_on" : "_off"));
    }
}
}  // namespace

void SoundSettings::bind(zb::Binder<SoundSettings>& b) {
    b.field("voiceRow", &SoundSettings::voiceRow)
        .field("soundsRow", &SoundSettings::soundsRow)
        .field("musicRow", &SoundSettings::musicRow)
        .field("gateSwitch", &SoundSettings::gateSwitch);
    b.op("VoiceStep", &SoundSettings::VoiceStep)
        .op("SoundsStep", &SoundSettings::SoundsStep)
        .op("MusicStep", &SoundSettings::MusicStep)
        .op("GateChanged", &SoundSettings::GateChanged);
}

// The cast comes before the division, so step 2 gives 2/3, about 0.67, and not 0.
float SoundSettings::levelOf(int step) { return static_cast<float>(std::clamp(step, 0, kSteps - 1)) / (kSteps - 1); }

void SoundSettings::applyStored(zb::Engine& e) {
    auto& m = e.mixer();
    m.setGroupVolume(zb::AudioGroup::Voice, levelOf(storedStep(e, kVoiceKey)));
    m.setGroupVolume(zb::AudioGroup::Effects, levelOf(storedStep(e, kSoundsKey)));
    m.setGroupVolume(zb::AudioGroup::Music, levelOf(storedStep(e, kMusicKey)));
    m.setDuck(zb::AudioGroup::Music, zb::AudioGroup::Voice, kMusicUnderVoice);
}

void SoundSettings::started() {
    showSteps();
    if (auto* t = gateSwitch.get()) {
        // Setting the toggle can raise its change event; the flag makes GateChanged ignore it, so
        // showing the page stores nothing.
        showing_ = true;
        t->setValue(GrownUpGate::enabled(engine()));
        showing_ = false;
    }
}

void SoundSettings::showSteps() {
    showRow(voiceRow.get(), storedStep(engine(), kVoiceKey));
    showRow(soundsRow.get(), storedStep(engine(), kSoundsKey));
    showRow(musicRow.get(), storedStep(engine(), kMusicKey));
}

void SoundSettings::setStep(const char* key, int step) {
    // Stored first, because the two calls below read the step back from the preferences.
    engine().preferences().setInt(key, std::clamp(step, 0, kSteps - 1));
    applyStored(engine());
    showSteps();
}

void SoundSettings::VoiceStep(int step) { setStep(kVoiceKey, step); }
void SoundSettings::SoundsStep(int step) { setStep(kSoundsKey, step); }
void SoundSettings::MusicStep(int step) { setStep(kMusicKey, step); }

void SoundSettings::GateChanged() {
    if (showing_) return;
    auto* t = gateSwitch.get();
    if (!t) return;
    engine().preferences().setInt(GrownUpGate::kPreference, t->value() ? 1 : 0);
}
