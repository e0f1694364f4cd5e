/*
 * Keeps a picture's texture in step with the path it wants. sync() compares wantedPath() with the
 * path last loaded and fetches only on a difference; created(), setTexture() by path and texture()
 * all go through it. A texture handed over directly skips the loading but updates the same state.
 */
#include "platform/ui/picture.h"

#include "platform/core/engine.h"

namespace zb {

void Picture::bind(Binder<Picture>& b) {
    b.inherit<Visual>();
    b.field("texture", &Picture::texturePath_);
    b.op("setTexture", static_cast<void (Picture::*)(const std::string&)>(&Picture::setTexture));
    b.op("resizeToTexture", &Picture::resizeToTexture);
}

// Loads without announcing, so the initial texture emits no trace event.
void Picture::created() { sync(false); }

void Picture::setTexture(const std::string& path) {
    texturePath_ = path;
    sync(true);
}

void Picture::setTexture(std::shared_ptr<const Texture> texture) {
    // The path must be read before the next line moves the pointer away.
    texturePath_ = texture ? texture->path : std::string();
    texture_ = std::move(texture);
    // Marks the wanted path as loaded, so the next texture() call keeps the texture given here.
    // wantedPath() is asked rather than texturePath_, because a subclass may build its path
    // differently and sync() compares with that.
    loadedPath_ = wantedPath();
    loaded_ = true;
    if (engine().tracing()) {
        engine().emit("texture", {{"object", Value::fromString(object()->path())},
                                  {"value", texture_ ? Value::fromString(texture_->path) : Value{}}});
    }
}

void Picture::sync(bool announce) {
    std::string want = wantedPath();
    // loaded_ tells "nothing loaded yet" from "the empty path was loaded"; both have an empty
    // loadedPath_.
    if (loaded_ && want == loadedPath_) return;
    loaded_ = true;
    // Set even if the load yields null, so a missing texture is not looked up on every texture()
    // call.
    loadedPath_ = want;
    texture_ = want.empty() ? nullptr : engine().resources().texture(want);
    if (announce && engine().tracing()) {
        engine().emit("texture", {{"object", Value::fromString(object()->path())},
                                  {"value", texture_ ? Value::fromString(texture_->path) : Value{}}});
    }
}

const std::shared_ptr<const Texture>& Picture::texture() {
    sync(false);
    return texture_;
}

std::string Picture::textureName() {
    auto& t = texture();
    return t ? t->path : std::string();
}

std::string Picture::textureBareName() {
    std::string path = textureName();
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Picture::resizeToTexture() {
    // With no texture the present size stays.
    if (auto& t = texture()) {
        width = static_cast<float>(t->width);
        height = static_cast<float>(t->height);
    }
}

float Picture::shownWidth() const {
    // Each side falls back on its own, and proportions are not kept: width 300 and height 0 with a
    // 100 by 50 texture show as 300 by 50.
    if (width > 0 || !texture_) return width;
    return static_cast<float>(texture_->width);
}

float Picture::shownHeight() const {
    if (height > 0 || !texture_) return height;
    return static_cast<float>(texture_->height);
}

}  // namespace zb
