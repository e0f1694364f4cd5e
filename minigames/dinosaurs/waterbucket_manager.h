// The water buckets: the child hands each caveman the bucket of his colour; five buckets win.
// A caveman holding his bucket shows the picture at its own size.
#pragma once
#include "minigames/dinosaurs/cavemen_game.h"

class Waterbucket_Manager : public CavemenGame {
public:
    static void bind(zb::Binder<Waterbucket_Manager>& b);
    Waterbucket_Manager();

protected:
    void pictureChanged(zb::Picture& man) override { man.resizeToTexture(); }
};
