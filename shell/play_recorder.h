// Keeps the play record as the child plays: lives with the app object across scene loads, counts
// the time played (engine time, never the time of the grown-ups' scenes or the goodbye), opens a
// game's entry when its scene loads and closes it when the scene is left, and hears each right and
// wrong answer, hint and win through the feedback listeners. It also keeps the daily limit: once
// the day's time reaches it, the game in progress ends at its win (the hand-over brings the
// goodbye scene instead of the next game) or two minutes later, and any other scene gives way to
// the goodbye at once.
#pragma once
#include <set>
#include <string>

#include "framework/feedback_listener.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "shell/play_record.h"

class PlayRecorder : public zb::Component, public FeedbackListener {
public:
    static void bind(zb::Binder<PlayRecorder>& b);

    static constexpr const char* kGoodbye = "Goodbye";
    static constexpr const char* kParents = "Parents";
    static constexpr const char* kSettings = "settings_temp";
    static constexpr double kSaveEvery = 30;  // seconds of play between writes

    // The live recorder, or null.
    static PlayRecorder* Instance();

    // A mini-game: a rotation scene or a pack's.
    static bool isGame(zb::Engine& e, const std::string& scene);
    // The grown-ups' scenes (settings, the parents' page): never counted, never sent away.
    static bool forGrownUps(const std::string& scene);

    const PlayRecord& record() const { return record_; }
    // The record's day now (the clock's).
    std::string today() const;
    // The daily limit is reached today and a grown-up has not opened play again.
    bool breakDue();
    // Play again for the rest of today, the limit notwithstanding (the goodbye scene's gate).
    void openPlayAgain();
    // A pack (or "rotation") was played through: one more star.
    void packFinished(const std::string& pack);
    // Empties the record (the parents' page's clear button); the day's opening stays.
    void clear();
    // Writes the record now.
    void save();

    ~PlayRecorder() override;
    void created() override;
    void step(float dt) override;
    void sceneLoaded(const std::string& scene) override;
    void destroyed() override;
    void heard(const FeedbackEvent& event) override;

private:
    GameTally& tally(const std::string& scene);
    PlayRecord record_;
    std::string run_;               // the game scene being played, "" when none
    bool runCountedRight_ = false;  // the game reports its answers as Right (else as Point)
    std::set<std::string> missed_;  // asked things answered wrong since they were last right
    bool winHeard_ = false;         // the game of this scene was won
    double graceLeft_ = -1;         // seconds the game in progress may still go on, -1 none
    double sinceSave_ = 0;
    std::string day_;
    double dayCheck_ = 0;
};
