#include "minigames/trucks/feed_kids.h"

void FeedKids::bind(zb::Binder<FeedKids>& b) {
    b.field("score", &FeedKids::score);
    b.field("narration", &FeedKids::narration);
    b.field("soundfx", &FeedKids::soundfx);
    TwoLevelGame::bindLevel(b);
    b.field("normalTargetScore", &FeedKids::normalTargetScore);
    b.field("easyTargetScore", &FeedKids::easyTargetScore);
    b.field("winningNumber", &FeedKids::winningNumber);
    b.field("apple", &FeedKids::apple);
    b.field("plum", &FeedKids::plum);
    b.field("waterMelon", &FeedKids::waterMelon);
    b.field("orange", &FeedKids::orange);
    b.field("pineapple", &FeedKids::pineapple);
    b.op("CorrectMatch", &FeedKids::CorrectMatch);
    b.op("AudioWhenDragged", &FeedKids::AudioWhenDragged);
    b.op("HideCloud", &FeedKids::HideCloud);
}

// The chosen target has to be at least 1, since the first feed is already compared with a score of
// 1.
void FeedKids::started() { winningNumber = levelNormal ? normalTargetScore : easyTargetScore; }

void FeedKids::CorrectMatch(const std::string& id) {
    ++score;
    feedback().fireworks();
    feedback().chime();
    if (auto* fx = soundfx.get()) fx->play();
    HideCloud(id);
    if (score == winningNumber) feedback().win(kWinDelay);
    else feedback().point();
}

void FeedKids::AudioWhenDragged(const std::string&) {}

void FeedKids::HideCloud(const std::string& id) {
    // Points at the handle field, not at the cloud itself, so an unknown id can be told apart as
    // null.
    zb::Weak<zb::Object>* cloud = id == "apple"       ? &apple
                                  : id == "orange"    ? &orange
                                  : id == "pineapple" ? &pineapple
                                  : id == "plum"      ? &plum
                                  : id == "melon"     ? &waterMelon
                                                      : nullptr;
    // The first test covers an id with no cloud, the second a handle that yields no object.
    if (cloud && cloud->get()) cloud->get()->setActive(false);
}
