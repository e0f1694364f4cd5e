// The common rules of the drag-to-sort games: the generic drag items report each correct drop
// with "CorrectMatch"; the manager counts it, gives the feedback and asks for the win dance at
// its target. Games that speak the name of a picked-up item derive from SpokenDragSortGame.
#pragma once
#include <string>

#include "framework/minigame.h"

// What differs between the games of this family.
struct DragSortRules {
    int target;              // correct drops that win the game
    bool praiseFirst;        // praise on every drop, the last one too (else: the last drop only wins)
    float winDelay;          // seconds between the winning drop and the win dance
    const char* wordFolder;  // folder of the word spoken on pick-up ("" = none)
};

class DragSortGame : public MiniGame {
public:
    static void bind(zb::Binder<DragSortGame>& b);

    int score = 0;

    // One call per correct drop.
    void CorrectMatch();

    const DragSortRules& rules() const { return rules_; }

protected:
    explicit DragSortGame(const DragSortRules& rules) : rules_(rules) {}
    // Runs after the praise of a drop that did not reach the target.
    virtual void praisedBelowTarget() {}

private:
    DragSortRules rules_;
};

class SpokenDragSortGame : public DragSortGame {
public:
    static void bind(zb::Binder<SpokenDragSortGame>& b);

    zb::Weak<zb::AudioSource> narration;

    // An item was picked up: speaks the word folder followed by its id.
    void AudioWhenDragged(const std::string& id);

protected:
    using DragSortGame::DragSortGame;
};
