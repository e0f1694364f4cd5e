/*
 * Small components with one action each: two destroy their own object, after a delay or at start,
 * and two play an audio source when their bound operation is called.
 */
#include "shell/scene_components.h"

#include "platform/core/engine.h"

void DestroyFireworks::bind(zb::Binder<DestroyFireworks>&) {}
void DestroyFireworks::created() { engine().destroy(object(), kLifetime); }

void HideOnAndroid::bind(zb::Binder<HideOnAndroid>&) {}
// No platform is checked here: the object is removed wherever this component starts.
void HideOnAndroid::started() { engine().destroy(object()); }

void Speaker_UserMessage::bind(zb::Binder<Speaker_UserMessage>& b) {
    b.field("userMessage", &Speaker_UserMessage::userMessage);
    b.op("Play_UserMessage", &Speaker_UserMessage::Play_UserMessage);
}
void Speaker_UserMessage::Play_UserMessage() {
    // An unset or already destroyed source makes the press do nothing.
    if (auto* s = userMessage.get()) s->play();
}

void GhostGiggleAudio::bind(zb::Binder<GhostGiggleAudio>& b) {
    b.field("ghostAudio", &GhostGiggleAudio::ghostAudio);
    b.op("GhostPressed", &GhostGiggleAudio::GhostPressed);
}
void GhostGiggleAudio::GhostPressed() {
    if (auto* s = ghostAudio.get()) s->play();
}
