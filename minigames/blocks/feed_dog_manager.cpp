/*
 * Counts food through DropCountGame with a target of nine. The four Play methods stand apart from
 * that: they enable the balls' animators and never touch the score.
 */
#include "minigames/blocks/feed_dog_manager.h"

namespace {

// Only switches an animator on; nothing in this class switches it off again.
void enable(const zb::Weak<zb::Animator>& a) {
    if (auto* anim = a.get()) anim->setEnabled(true);
}

}  // namespace

FeedDog_Manager::FeedDog_Manager() : DropCountGame(kRules) {}

void FeedDog_Manager::bind(zb::Binder<FeedDog_Manager>& b) {
    bindSoundfx(b);
    bindScore(b);
    b.field("red", &FeedDog_Manager::red);
    b.field("blue", &FeedDog_Manager::blue);
    b.field("green", &FeedDog_Manager::green);
    b.field("yellow", &FeedDog_Manager::yellow);
    bindDrops(b);
    b.op("PlayRed", &FeedDog_Manager::PlayRed);
    b.op("PlayGreen", &FeedDog_Manager::PlayGreen);
    b.op("PlayBlue", &FeedDog_Manager::PlayBlue);
    b.op("PlayYellow", &FeedDog_Manager::PlayYellow);
}

void FeedDog_Manager::PlayRed() { enable(red); }
void FeedDog_Manager::PlayGreen() { enable(green); }
void FeedDog_Manager::PlayBlue() { enable(blue); }
void FeedDog_Manager::PlayYellow() { enable(yellow); }
