// Letter memory: sixteen cards lie face down; a tapped card shows and says its letter. Two
// cards of one letter go away; eight pairs win.
#pragma once
#include <string>

#include "minigames/fairground/pair_game.h"
#include "platform/ui/picture.h"

class MatchCards_Manager : public PairGame {
public:
    static void bind(zb::Binder<MatchCards_Manager>& b);
    MatchCards_Manager();

    zb::Weak<zb::AudioSource> soundfx;  // its clip plays at each accepted tap (scene)

    void CardPressed(const std::string& letter, zb::Object* card) { pressed(letter, card); }

protected:
    void acceptedTap(const std::string& letter) override;
    void turnBack(zb::Object& item, bool afterWrongPair) override;
};

// One card: its letter, its picture and whether it is face up in this try.
class MatchCard_Properties : public zb::Component {
public:
    static void bind(zb::Binder<MatchCard_Properties>& b);

    std::string letter;                 // also its face picture and voice line (scene)
    zb::Weak<zb::Picture> thisTexture;  // (scene)
    bool activeState = false;

    void LetterTapped();
};
