// What the two memory games share: the child opens two items per try; two of a kind go away
// with fireworks at both touch points, any other two are turned back after a short pause.
// Each game says what a tap sounds like and how an item is turned back.
#pragma once
#include <string>
#include <vector>

#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

struct PairRules {
    int target;        // pairs to win
    float pairDelay;   // seconds a found pair stays before it goes
    float resetDelay;  // seconds a wrong pair stays open
};

class PairGame : public FairgroundGame {
public:
    static void bind(zb::Binder<PairGame>& b);
    explicit PairGame(PairRules rules) : rules_(rules) {}

    int slotCounter = 0;         // 0: the next accepted tap opens a try; 1: it closes it
    std::string slot_a, slot_b;  // kinds of the try's two items
    zb::Weak<zb::Object> card_a, card_b;
    std::vector<zb::Weak<zb::Object>> cards;  // every item of the game (scene)
    zb::Vec3 firstFingerPos, secondFingerPos;
    int score = 0;
    zb::Weak<zb::AudioSource> narration;  // (scene)
    bool allowInput = true;               // false while a pair is shown

    void CheckIfMatch();
    void CorrectMatch();
    void ResetCards();

protected:
    // The manager's tap step, for an item of `kind`.
    void pressed(const std::string& kind, zb::Object* item);
    // Sounds of a tap: before the input check (every tap) and after it (accepted taps).
    virtual void anyTap() {}
    virtual void acceptedTap(const std::string& kind) { (void)kind; }
    // Turns a remaining item back and clears its active state; afterWrongPair tells which pause ended.
    virtual void turnBack(zb::Object& item, bool afterWrongPair) = 0;

private:
    void turnAllBack(bool afterWrongPair);
    PairRules rules_;
};
