/*
 * Builds a picture's resource path from an atlas folder and a sprite name. Both setters store
 * their part first and then sync, because the path is computed from the stored values.
 */
#include "platform/ui/sprite.h"

namespace zb {

void Sprite::bind(Binder<Sprite>& b) {
    b.inherit<Visual>();
    b.field("atlas", &Sprite::atlas_);
    b.field("spriteName", &Sprite::spriteName_);
    b.op("setSpriteName", &Sprite::setSpriteName);
    b.op("resizeToSprite", &Sprite::resizeToSprite);
}

void Sprite::setAtlas(const std::string& folder) {
    atlas_ = folder;
    sync(true);
}

void Sprite::setSpriteName(const std::string& name) {
    spriteName_ = name;
    sync(true);
}

// "Textures/Dinos" and "rex" give "Textures/Dinos/rex". Without an atlas the name is the whole
// path; without a name the path is empty, whatever the atlas.
std::string Sprite::wantedPath() const {
    if (spriteName_.empty()) return {};
    if (atlas_.empty()) return spriteName_;
    return atlas_ + "/" + spriteName_;
}

}  // namespace zb
