/*
 * Plugs the seven-feed rules into DropCountGame, which plays the chicken clip over soundfx.
 */
#include "minigames/blocks/feed_chickens_manager.h"

FeedChickens_Manager::FeedChickens_Manager() : DropCountGame(kRules) {}

void FeedChickens_Manager::bind(zb::Binder<FeedChickens_Manager>& b) {
    bindSoundfx(b);
    bindScore(b);
    bindDrops(b);
}
