// A picture on an object: a texture by resource path, drawn centred at the object with its
// size, tint and alpha. A missing texture shows nothing.
#pragma once
#include <memory>
#include <string>

#include "platform/core/resources.h"
#include "platform/ui/visual.h"

namespace zb {

class Picture : public Visual {
public:
    static void bind(Binder<Picture>& b);

    void created() override;

    // Loads the texture at a resource path ("" shows nothing); emits a "texture" trace event.
    void setTexture(const std::string& path);
    void setTexture(std::shared_ptr<const Texture> texture);
    // Resource path of the texture shown, "" when none (also when the path was missing).
    std::string textureName();
    // The last segment of that path ("Games/CleanKids/mud_kid_1" -> "mud_kid_1"), "" when none.
    std::string textureBareName();
    // The texture shown, loading it first when the wanted path changed.
    const std::shared_ptr<const Texture>& texture();
    // Sets width and height to the texture's own pixel size.
    void resizeToTexture();

    float shownWidth() const override;
    float shownHeight() const override;

protected:
    // The resource path this picture should show; a sprite builds it from atlas and name.
    virtual std::string wantedPath() const { return texturePath_; }
    // Loads the wanted texture if it changed; with announce, emits the trace event.
    void sync(bool announce);

private:
    std::string texturePath_;  // resource path of the texture ("" = none)
    std::string loadedPath_;
    bool loaded_ = false;
    std::shared_ptr<const Texture> texture_;
};

}  // namespace zb
