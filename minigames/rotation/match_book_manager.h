// The letter books: sixteen books in eight colours, both books of a colour showing the same
// random letter. The child taps two books in turn; a pair of one colour is spoken, bursts into
// fireworks and goes; two colours stop wobbling and stand straight again. Eight pairs win.
#pragma once
#include <string>
#include <vector>

#include "framework/minigame.h"
#include "framework/pair_taps.h"
#include "platform/core/vec.h"

class MatchBook_Manager : public MiniGame {
public:
    static void bind(zb::Binder<MatchBook_Manager>& b);

    static constexpr int kPairs = 8;

    // Fields, in declaration order.
    int selectedBlocks = 0;  // books tapped in the current pair (0, 1 or 2)
    zb::Weak<zb::Object> selectedBlock1, selectedBlock2;
    std::string id1, id2;               // colour ids of the two tapped books
    zb::Vec3 finger1Pos, finger2Pos;    // world points of the two taps
    std::vector<std::string> alphabet;  // letters still free to be given to a colour
    int score = 0;                      // pairs found
    std::string redLetter, lightBlueLetter, greenLetter, orangeLetter, pinkLetter, yellowLetter, purpleLetter,
        darkBlueLetter;
    std::vector<zb::Weak<zb::Object>> alphabetGos;  // the books, each with a text label among its children
    zb::Weak<zb::AudioSource> soundfx;              // tap sound
    zb::Weak<zb::AudioSource> narration;            // spoken letters

    void started() override;

    void BlockInput(zb::Object* block, const std::string& id);
    void CheckForMatch();
    void ResetBlocks();
    // Takes a random letter out of `alphabet` (empty when none is left).
    std::string AssignLetter();
    // The letter a book of this colour shows; empty for an unknown colour.
    std::string GetCorrectLetter(const std::string& currentBookSurfaceID) const;
    void PlayNarration(const std::string& currentLetter);

private:
    // The try of two taps, on the fields above.
    PairTaps pair();
    void labelBook(zb::Object& book);
};
