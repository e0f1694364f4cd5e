// The feedback every game shares, for the whole run: the praise and try-again lines taken in
// turn, the reminder after every third counted wrong answer, the chime and the fireworks at the
// touch point, and the win (music stops, the characters give way to the dancing mascots, a win
// line, fireworks, then the navigation's next game). It sits on the app object's scene object
// (template "Prefabs/AppObject") beside the navigation and lives as long as it.
//
// Games never call it: they speak to the feedback seam (framework/feedback.h), which asks it for
// the lines. Its operations are named so delayed calls by name reach them ("UserScoredAPoint"
// after a game's own word, "WinDance" after the last answer's sound).
#pragma once
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

// What the feedback needs of the navigation once a game is over: the next game after `delay`
// seconds. False (and logged) when the scene has nothing to hand over to.
class GameFlow {
public:
    virtual bool nextGameAfter(float delay) = 0;

protected:
    ~GameFlow() = default;
};

class SharedFeedback : public zb::Component {
public:
    static void bind(zb::Binder<SharedFeedback>& b);

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> userMessageAudio;  // voice lines (editor-set)
    std::string lastScoreMessage = "congrats1";
    std::string lastMistakeMessage = "mistake1";
    std::string lastGameWinMessage = "gameWin1";
    int wrongAnswerCount = 0;                    // reset only by a generic drag item's right drop
    zb::Weak<zb::AudioSource> music;             // background music (editor-set)
    zb::Weak<zb::AudioSource> gameWinAudio;      // win lines (editor-set)
    zb::Weak<zb::AudioSource> magicAudioSource;  // made on the first frame

    // The live one, or null.
    static SharedFeedback* instance();

    // Operations (also called by name).
    void UserScoredAPoint();
    void UserMadeAMistake();
    void WrongAnswer();
    void AddFireworks();
    void MagicSoundFx();
    void WinDance();
    void WinDanceWren();
    void UserCompletedAMiniGame();
    void MusicStart();
    void RequestReviewAudio();
    void ReviewLaterAudio();

    // True between a win and the music coming back (the hand-over to the next scene).
    bool handOverPending() const { return handOverPending_; }

    // The scene's part, kept by the feedback seam and forgotten when the scene changes: the win
    // was asked for, and what the child is asked for now.
    bool winAsked = false;
    std::string asked;

    // One answer is told to the listeners once: a drag item's right drop and its manager's
    // reward in the same frame are the same answer. True the first time a kind is told in a frame.
    bool firstTellThisFrame(int kind);

    SharedFeedback();
    ~SharedFeedback() override;
    void created() override;
    void started() override;
    void step(float dt) override;
    void sceneLoaded(const std::string& scene) override;
    void destroyed() override;

private:
    static SharedFeedback* instance_;
    void celebrate();
    void removePlayers();
    // Waiting praise, try-again and win lines that are no longer current.
    void dropWaitingLines(const std::string& why);
    void stopInstructions();
    void dropHandOver();
    GameFlow* flow() const;
    bool duplicate_ = false;                // a later copy, removing itself with its app object
    bool handOverPending_ = false;          // a win's completion or music restart is still to come
    bool greeting_ = false;                 // the greeting was started in this scene
    unsigned long long toldFrame_ = ~0ull;  // the frame of the kinds told below
    unsigned toldKinds_ = 0;                // one bit a kind told in that frame
};
