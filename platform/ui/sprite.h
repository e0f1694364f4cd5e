// A picture taken from an atlas by name: the atlas is a folder of pictures and the sprite
// shows atlas + "/" + spriteName. An empty name shows nothing.
#pragma once
#include <string>

#include "platform/ui/picture.h"

namespace zb {

class Sprite : public Picture {
public:
    static void bind(Binder<Sprite>& b);

    const std::string& atlas() const { return atlas_; }
    const std::string& spriteName() const { return spriteName_; }
    void setAtlas(const std::string& folder);
    void setSpriteName(const std::string& name);
    void clearSprite() { setSpriteName(""); }
    // Sets width and height to the sprite's own pixel size.
    void resizeToSprite() { resizeToTexture(); }

protected:
    std::string wantedPath() const override;

private:
    std::string atlas_;       // resource folder of the atlas, e.g. "Textures/Dinos"
    std::string spriteName_;  // picture name inside the atlas ("" = none)
};

}  // namespace zb
