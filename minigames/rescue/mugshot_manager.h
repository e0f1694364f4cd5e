// The police photos: the child drags each animal onto its place in front of the height chart,
// and the camera flashes for its photo. Six animals win (four on easy); every photo is praised.
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/tweens.h"

class Mugshot_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<Mugshot_Manager>& b);

    // Fields, in declaration order.
    int score = 0;
    int targetScore = 0;                // fixed when the scene starts
    zb::Weak<zb::AudioSource> soundfx;  // the camera's click (scene)
    // The flash in front of each animal's place (scene, disabled at start).
    zb::Weak<zb::AlphaTween> croc_a;
    zb::Weak<zb::AlphaTween> dino_a;
    zb::Weak<zb::AlphaTween> dino_trex_a;
    zb::Weak<zb::AlphaTween> dino_red_a;
    zb::Weak<zb::AlphaTween> rabbit_a;
    zb::Weak<zb::AlphaTween> zebra_a;

    static constexpr int kNormalTarget = 6;
    static constexpr int kEasyTarget = 4;
    static constexpr float kEndDelay = 0.7f;

    void started() override;
    void CorrectMatch(const std::string& id);
    // Flashes the camera in front of the animal with that id; other ids flash nothing.
    void CameraFlash(const std::string& id);
    // The last photo is taken: the win dance.
    void EndGame();
};
