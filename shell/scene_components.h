// Four one-purpose components that scenes and templates carry: a fireworks burst that removes
// itself, objects meant for other platforms, the scene's speaker (its instruction, replayed on
// a press and on every third counted wrong answer) and a giggling ghost.
#pragma once
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

// Removes its object 1.2 s after the object comes to life.
class DestroyFireworks : public zb::Component {
public:
    static void bind(zb::Binder<DestroyFireworks>& b);
    static constexpr float kLifetime = 1.2f;  // seconds
    void created() override;
};

// Removes its object as soon as it starts: such objects never show in this app.
class HideOnAndroid : public zb::Component {
public:
    static void bind(zb::Binder<HideOnAndroid>& b);
    void started() override;
};

// The speaker button: plays the scene's reminder message from its beginning.
class Speaker_UserMessage : public zb::Component {
public:
    static void bind(zb::Binder<Speaker_UserMessage>& b);
    zb::Weak<zb::AudioSource> userMessage;  // holds the scene's instruction (editor-set)
    void Play_UserMessage();
};

// A ghost's button: plays its giggle.
class GhostGiggleAudio : public zb::Component {
public:
    static void bind(zb::Binder<GhostGiggleAudio>& b);
    zb::Weak<zb::AudioSource> ghostAudio;  // holds a giggle (editor-set)
    void GhostPressed();
};
