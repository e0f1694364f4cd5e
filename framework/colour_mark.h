// The colour marks: each colour a game names (red, green, blue, yellow, orange, purple, pink,
// black, white, brown) has one shape on a white disc (a heart, a leaf, a drop, a sun ...), the
// picture "Textures/ColourMarks/<colour>". A ColourMark on an object shows its colour's mark on
// top of the object's picture, so a child who cannot see the colour still tells the things
// apart: the scene (or a manager, through show) states only the colour. The marks are on unless
// the preference "colourMarks" holds 0; with it 0 nothing is added and the game looks as without.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/core/vec.h"

namespace zb {
class Object;
class Picture;
class Preferences;
}  // namespace zb

// Whether the colour marks are shown: anything but a stored int 0 (nothing stored is on).
bool colourMarksOn(const zb::Preferences& prefs);

class ColourMark : public zb::Component {
public:
    static void bind(zb::Binder<ColourMark>& b);

    static constexpr const char* kPreference = "colourMarks";  // int 1/0, absent = on
    static constexpr const char* kMarkName = "ColourMark";     // the child object showing the mark

    // Scene fields.
    std::string colour;          // one of the ten names, any letter case; "" shows no mark
    float size = 0;              // world units across; 0 = from the object's picture (kShare of its smaller side)
    zb::Vec3 offset;             // the mark's centre from the object's centre, world units
    bool followPicture = false;  // the colour is the one the object's picture is named for, as it
                                 // changes ("display_red" red): for a brush in hand, a painted thing

    static constexpr float kShare = 0.45f;  // of the picture's smaller side, when size is 0
    static constexpr float kSmallest = 48;  // world units: a mark a child can still make out
    static constexpr float kLargest = 110;  // world units: never hides the thing it marks

    // The mark's picture for a colour name ("Red" -> "Textures/ColourMarks/red"); "" for a name
    // that has no mark.
    static std::string picturePath(const std::string& colour);
    // The one colour a picture or id is named for ("display_red", "cup_darkBlue" blue, "violet"
    // purple), "" when it names none or two.
    static std::string colourIn(const std::string& name);
    // Gives an object the mark of a colour (adding the component when it has none); "" takes the
    // mark away. For things a manager colours as the game runs.
    static void show(zb::Object& on, const std::string& colour);

    // Named operation: shows the mark of another colour ("" none).
    void SetColour(const std::string& name);
    // The colour whose mark shows, "" when none (also when the marks are off).
    const std::string& shownColour() const { return shown_; }

    void started() override;
    void animate(float dt) override;

private:
    // Makes the mark child show the colour's mark, creating it the first time.
    void build();
    // The mark follows the object's own picture: hidden while that shows nothing, as faint as it.
    void follow();
    // The object's picture, or else its first child's: what the mark is drawn over.
    zb::Picture* ownerPicture() const;
    zb::Weak<zb::Object> mark_;
    std::string shown_;
    std::string followed_;  // the picture last read, with followPicture
    bool on_ = false;
};
