// Feeding the kids: each kid thinks of a fruit in a cloud; dropping that fruit on the kid feeds
// them and the cloud goes. The scene sets how many feeds win on each level.
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"

class FeedKids : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<FeedKids>& b);

    // Fields, in declaration order.
    int score = 0;
    zb::Weak<zb::AudioSource> narration;                              // (scene)
    zb::Weak<zb::AudioSource> soundfx;                                // munch on every feed (scene)
    int normalTargetScore = 0;                                        // (scene)
    int easyTargetScore = 0;                                          // (scene)
    int winningNumber = 0;                                            // fixed when the scene starts
    zb::Weak<zb::Object> apple, plum, waterMelon, orange, pineapple;  // the thought clouds (scene)

    static constexpr float kWinDelay = 0.6f;

    void started() override;
    void CorrectMatch(const std::string& id);
    // Nothing is said on pick-up; the message is taken so it is not reported as unhandled.
    void AudioWhenDragged(const std::string& id);
    // Hides the cloud of the fed fruit ("melon" is the water melon); other ids hide nothing.
    void HideCloud(const std::string& id);
};
