// The two counting tap games (eggs, muddy dinosaurs): the game asks for 4 to 9 pictures, writes
// and speaks the task, and every tapped picture changes (the egg opens, the dinosaur comes
// clean), is counted aloud and counts once. Exactly the number asked for wins, at once.
#pragma once
#include <string>

#include "minigames/dinosaurs/dino_scoring.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

// A picture's closed look and the resource it turns into when tapped.
struct TapCountLook {
    const char* shown;    // bare name of the texture shown ("egg_green")
    const char* changed;  // resource path it is replaced by
};

// What differs between the two games.
struct TapCountRules {
    const char* taskEnd;     // the label: "TAP " + number + taskEnd
    const char* firstLine;   // spoken before the number
    const char* secondLine;  // spoken after it
    const TapCountLook* looks;
    int lookCount;
};

class TapCountGame : public DinoScoringGame {
public:
    static void bind(zb::Binder<TapCountGame>& b);

    // Fields, in declaration order (score comes from the scoring base).
    zb::Weak<zb::AudioSource> soundfx;    // the tap sound (scene)
    zb::Weak<zb::AudioSource> narration;  // the task and the counting (scene)
    int winningNumber = 0;                // pictures to tap, drawn when the scene starts
    zb::Weak<zb::Label> gameMessage;      // shows the task (scene)

    static constexpr int kFewest = 4;  // pictures asked for: kFewest to kMost
    static constexpr int kMost = 9;
    static constexpr DinoScoreRules kRules{0, 0.5f, 0.0f};  // the target is winningNumber

    void started() override;
    // Starts the spoken task, unless the narration is speaking (a second tap on the speaker
    // would talk over the first).
    void PlayUserMessage();
    // The task: first line, the number, second line, each after the one before.
    zb::Routine UserMessage();
    // The tap sound and the count this tap reaches, spoken.
    void HitSound();
    // Counts a picture; at winningNumber the win starts at once.
    void ScoredAPoint();
    // The resource a picture showing this bare texture name turns into ("" = keeps its look).
    std::string changedLook(const std::string& shown) const;

protected:
    explicit TapCountGame(const TapCountRules& rules) : DinoScoringGame(kRules), rules_(rules) {}

private:
    TapCountRules rules_;
};

// One picture of a counting tap game: a tap changes its look, counts it and switches its
// button off. The manager is the TapCountGame on the object tagged "GameController".
class TapCountPicture : public zb::Component {
public:
    static void bind(zb::Binder<TapCountPicture>& b);

    zb::Weak<zb::Picture> thisTexture;  // the picture's own texture widget, found at start
    zb::Weak<TapCountGame> managerRef;  // the manager, found at start

    void started() override;
    // Bound to the picture's button.
    void BlockTappedButton();

protected:
    // The manager this picture reports to, on the object tagged "GameController".
    virtual TapCountGame* findManager() = 0;
};
