// Alphabet bears: sixteen bear cards show the letters a to h, each once in upper and once in
// lower case. The child taps an upper-case and a lower-case card; the same letter twice takes
// the pair away. Eight pairs win.
#pragma once
#include <string>
#include <vector>

#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"
#include "platform/ui/tweens.h"

class AlphabetBears_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<AlphabetBears_Manager>& b);

    std::vector<zb::Weak<zb::RotationTween>> tweenRotations;  // one shake a card (scene)
    std::vector<zb::Weak<zb::Object>> cards;                  // (scene)
    std::string slot1;                                        // the upper-case letter of this try ("" = none)
    std::string slot2;                                        // the lower-case letter of this try ("" = none)
    int itemsSelected = 0;                                    // taps since the last check
    zb::Vec3 fingerPos_Upper;
    zb::Vec3 fingerPos_Lower;
    zb::Weak<zb::AudioSource> soundfx;    // the tap sound (scene)
    zb::Weak<zb::AudioSource> narration;  // letter lines (scene)
    int score = 0;

    static constexpr int kTarget = 8;
    static constexpr float kFeedbackDelay = 1.0f;  // praise and try again
    static constexpr float kEndDelay = 0.7f;

    void started() override;

    void Upper_a() { card('a', true, 1); }
    void Lower_a() { card('a', false, 11); }
    void Upper_b() { card('b', true, 12); }
    void Lower_b() { card('b', false, 4); }
    void Upper_c() { card('c', true, 14); }
    void Lower_c() { card('c', false, 6); }
    void Upper_d() { card('d', true, 5); }
    void Lower_d() { card('d', false, 15); }
    void Upper_e() { card('e', true, 10); }
    void Lower_e() { card('e', false, 2); }
    void Upper_f() { card('f', true, 13); }
    void Lower_f() { card('f', false, 8); }
    void Upper_g() { card('g', true, 3); }
    void Lower_g() { card('g', false, 9); }
    void Upper_h() { card('h', true, 7); }
    void Lower_h() { card('h', false, 0); }

    void CheckIfMatch();
    void StopShake();
    void EndGame();
    // Fills the upper (left) or lower slot if it is empty; no card calls it.
    void FillSlot(const std::string& color, bool left);

private:
    void card(char letter, bool upper, int tween);
};
