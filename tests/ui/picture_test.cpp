// Pictures, sprites and labels: textures by path, missing ones, sizes, trace events; the
// draw list's order and values; the camera's touch point; and the registry's own check.
#include <gtest/gtest.h>

#include "platform/ui/camera.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/ui/label.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/picture.h"
#include "platform/ui/sprite.h"
#include "tests/ui/ui_world.h"

namespace zb::uitest {

TEST(Picture, TexturesByPathMissingOnesShowNothingAndChangesAreTraced) {
    UiWorld w;
    w.writePicture("Textures/star", 64, 32);
    w.load(R"({"objects": [{"name": "P", "components": [{"type": "Picture", "texture": "Textures/star"}]}]})");
    auto& p = w.comp<Picture>("P");
    EXPECT_EQ(p.textureName(), "Textures/star");
    EXPECT_EQ(p.shownWidth(), 64) << "size 0 means the texture's own size";
    p.width = 10;
    // Overwrites the explicit width of 10 and the unset height with the texture's 64 x 32.
    p.resizeToTexture();
    EXPECT_EQ(p.width, 64);
    EXPECT_EQ(p.height, 32);

    // Drops the events left by the load, so the list below holds just the three changes that
    // follow.
    w.events.clear();
    // A path with no file behind it does not keep the old star: both the name and the texture are
    // emptied, and the trace shows null.
    p.setTexture("Textures/none");
    EXPECT_EQ(p.textureName(), "");
    EXPECT_EQ(p.texture(), nullptr);
    p.setTexture("Textures/star");
    // An empty texture pointer clears the picture and is traced the same way as a missing path.
    p.setTexture(std::shared_ptr<const Texture>());
    std::vector<std::string> values;
    for (auto& e : w.events)
        if (e.ev == "texture") {
            EXPECT_EQ(e.str("object"), "P");
            // The trace holds a real null for no texture and a string otherwise; null is spelled
            // out here so that both fit in one list of strings.
            values.push_back(e.field("value")->isNull() ? "null" : e.str("value"));
        }
    EXPECT_EQ(values, (std::vector<std::string>{"null", "Textures/star", "null"}));
    // A picture without a texture adds no item at all, rather than an empty one.
    EXPECT_EQ(buildDrawList(w.engine()).items.size(), 0u);
}

TEST(Sprite, ShowsTheAtlasPictureByNameAndNothingWithoutOne) {
    UiWorld w;
    w.writePicture("Atlas/Dinos/egg", 40, 50);
    w.load(
        R"({"objects": [{"name": "S", "components": [{"type": "Sprite", "atlas": "Atlas/Dinos", "spriteName": "egg"}]}]})");
    auto& s = w.comp<Sprite>("S");
    // The texture path is the atlas, a slash and the sprite name, so a sprite finds its file as a
    // picture does.
    EXPECT_EQ(s.textureName(), "Atlas/Dinos/egg");
    s.resizeToSprite();
    EXPECT_EQ(s.height, 50);
    s.clearSprite();
    EXPECT_EQ(s.textureName(), "");
}

TEST(Label, SetTextIsTracedAndDrawnWithItsAlignment) {
    UiWorld w;
    w.load(R"({"objects": [{"name": "L", "components": [{"type": "Label", "text": "A", "align": "right",
        "fontSize": 80, "width": 300, "height": 90, "color": [0, 0, 0, 1]}]}]})");
    auto& l = w.comp<Label>("L");
    l.setText("B");
    ASSERT_EQ(w.events.back().ev, "text");
    EXPECT_EQ(w.events.back().str("value"), "B");
    DrawList list = buildDrawList(w.engine());
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].text, "B");
    EXPECT_EQ(list.items[0].align, TextAlign::Right);
    EXPECT_EQ(list.items[0].fontSize, 80);
    // A label's item carries text and no texture.
    EXPECT_EQ(list.items[0].texture, nullptr);
}

// However long a text is set (a title from outside, a scene's field), a label holds at most its
// bound, cut between characters, and says so in the log; the frame draws no more.
TEST(Label, ATextPastItsBoundIsCutBetweenCharactersAndLogged) {
    // One byte per character, so the cut can land exactly on the bound; the check on the loaded
    // text can therefore ask for equality.
    std::string fromScene(3000, 'x');
    UiWorld w;
    w.load(R"({"objects": [{"name": "L", "components": [{"type": "Label", "text": ")" + fromScene + R"("}]}]})");
    auto& l = w.comp<Label>("L");
    EXPECT_EQ(l.text().size(), Label::kMaxTextBytes) << "a scene's text";
    for (size_t n : {size_t(200000), size_t(1000000)}) {
        // The unit is four bytes, one for the letter and three for the check mark, so whether the
        // bound falls inside a mark depends on its remainder by four.
        std::string text;
        while (text.size() < n) text += "a\xE2\x9C\x93";  // "a✓": a cut may fall inside the check mark
        l.setText(text);
        EXPECT_LE(l.text().size(), Label::kMaxTextBytes);
        // Backing out of a three-byte character gives up two bytes at most, so the kept text stays
        // within this margin of the bound.
        EXPECT_GE(l.text().size(), Label::kMaxTextBytes - 3);
        EXPECT_EQ(text.compare(0, l.text().size(), l.text()), 0) << "a prefix of the text";
        // UTF-8 continuation bytes have the form 10xxxxxx. The first byte left out must not be
        // one: 0x9C & 0xC0 is 0x80, inside the mark, while 0xE2 gives 0xC0 and the letter gives
        // 0x40, both starts of a character.
        EXPECT_NE(static_cast<unsigned char>(text[l.text().size()]) & 0xC0, 0x80)
            << "cut before a character, not inside one";
        EXPECT_EQ(buildDrawList(w.engine()).items.at(0).text, l.text());
    }
    int cuts = 0;
    for (auto& warning : w.warnings) cuts += warning.find("Label 'L': a text of ") != std::string::npos;
    // One cut from the scene's text at load and one from each of the two setText calls.
    EXPECT_EQ(cuts, 3);
}

TEST(DrawList, SortsByDepthThenTreeOrderInWorldSpace) {
    UiWorld w;
    w.writePicture("p", 8, 8);
    w.load(R"({"objects": [
      {"name": "Back", "components": [{"type": "Picture", "texture": "p", "depth": 0}]},
      {"name": "Board", "pos": [100, 50], "scale": [-2, 1, 1], "rot": 30, "children": [
        {"name": "Card", "pos": [10, 0], "rot": 15, "components": [
          {"type": "Picture", "texture": "p", "width": 100, "height": 60, "depth": 3, "color": [1, 0.5, 0, 0.8]}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Picture", "texture": "p", "depth": 9}]},
        {"name": "Clear", "components": [{"type": "Picture", "texture": "p", "depth": 9, "color": [1, 1, 1, 0]}]}]},
      {"name": "Front", "components": [{"type": "Picture", "texture": "p", "depth": 0}]},
      {"name": "Off", "components": [{"type": "Picture", "texture": "p", "depth": 7, "enabled": false}]}]})");
    DrawList list = buildDrawList(w.engine());
    // Six pictures have a texture, but Hidden is inactive, Clear has alpha 0 and Off is disabled.
    // Card comes last for its depth of 3, although Front stands after it in the tree.
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].center, w.get("Back").worldPosition());
    EXPECT_EQ(list.items[1].center, w.get("Front").worldPosition()) << "same depth: tree order";
    const DrawItem& card = list.items[2];
    EXPECT_EQ(card.center, w.get("Board/Card").worldPosition());
    EXPECT_EQ(card.scaleX, -2) << "negative scale mirrors";
    EXPECT_EQ(card.scaleY, 1);
    // The angles add up, 30 from Board and 15 from Card; the mirroring by Board's negative scale
    // does not flip the sign of Card's own turn.
    EXPECT_FLOAT_EQ(card.rotation, 45);
    // The width stays the picture's own 100. The factor of 2 is carried by scaleX alone, so a
    // consumer of the item has to apply it.
    EXPECT_EQ(card.width, 100);
    EXPECT_FLOAT_EQ(card.color.a, 0.8f);
}

TEST(ParticleBurst, ThrowsItsParticlesFallsAndFadesAndRestartsWhenShownAgain) {
    UiWorld w;
    w.writePicture("spark", 4, 4);
    w.load(R"({"objects": [{"name": "F", "pos": [0, 100], "components": [{"type": "ParticleBurst", "texture": "spark",
        "count": 12, "lifetimeMin": 0.5, "lifetimeMax": 0.5, "speedMin": 0, "speedMax": 0, "gravity": 100}]}]})");
    auto& burst = w.comp<ParticleBurst>("F");
    // With speed 0 gravity is the one thing that moves the particles, so after the load's first
    // step they are already a little below the object's y of 100.
    ASSERT_EQ(burst.particles().size(), 12u);
    EXPECT_LT(burst.particles()[0].position.y, 100) << "gravity pulls them down";
    EXPECT_EQ(buildDrawList(w.engine()).items.size(), 12u);
    // The load's step and these 30 make 31/60, about 0.517 s, just past the 0.5 s that both
    // lifetime bounds give every particle.
    w.frames(30);
    EXPECT_TRUE(burst.particles().empty()) << "gone after their lifetime";
    w.get("F").setActive(false);
    // Showing the object again throws a full new burst at once; no frame runs before the count is
    // checked.
    w.get("F").setActive(true);
    EXPECT_EQ(burst.particles().size(), 12u);
}

TEST(Camera, TouchPointIsTheFirstTouchOrTheMouseInWorldSpace) {
    UiWorld w;
    w.engine().setScreenSize(960, 540);  // half size: two world units per pixel
    Vec3 p;
    EXPECT_FALSE(touchPoint(w.engine(), false, p));
    // Pixels count from the top left with y downwards, so 10 right and 20 up of the centre becomes
    // (20, 40) in the world at two units per pixel.
    w.engine().input().queuePointer({PointerEvent::Kind::Down, kMousePointer, 480 + 10, 270 - 20});
    w.frame();
    ASSERT_TRUE(touchPoint(w.engine(), true, p));
    EXPECT_EQ(p, (Vec3{20, 40, 0.41f}));
    // The mouse is still held and only the flag differs: with false the mouse does not count as a
    // touch.
    EXPECT_FALSE(touchPoint(w.engine(), false, p));
    // The mouse button has not been released, so this also shows that a finger goes before the
    // mouse. Pixel (0, 0) is the top left corner, (-960, 540) in the world.
    w.engine().input().queuePointer({PointerEvent::Kind::Down, 3, 0, 0});
    w.frame();
    ASSERT_TRUE(touchPoint(w.engine(), true, p));
    EXPECT_EQ(p, (Vec3{-960, 540, 0.41f}));
}

// check() returns its complaints as a list; comparing with an empty one prints them when the test
// fails.
TEST(UiTypes, EveryRegisteredTypeChecksOut) { EXPECT_EQ(uiRegistry().check(), std::vector<std::string>{}); }

}  // namespace zb::uitest
