/*
 * Turns a colour name into a shape mark, drawn by a child object over the owner's picture, and
 * keeps the two in step. started reads the preference, takes the colour from the picture's name if
 * asked to, and calls build, which creates or updates the child. After that animate rebuilds when
 * a followed picture changes to another colour, and runs follow to copy depth and fading. shown_
 * links these steps: build sets it in lower case, follow hides the mark while it is empty, and
 * animate compares new colours with it.
 */
#include "framework/colour_mark.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/preferences.h"
#include "platform/ui/picture.h"

namespace {

constexpr std::array<const char*, 10> kColours = {"red",    "green", "blue",  "yellow", "orange",
                                                  "purple", "pink",  "black", "white",  "brown"};

std::string lower(std::string s) {
    // tolower is undefined for a negative char, so each byte goes through unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool colourMarksOn(const zb::Preferences& prefs) { return prefs.getInt(ColourMark::kPreference, 1) != 0; }

void ColourMark::bind(zb::Binder<ColourMark>& b) {
    b.field("colour", &ColourMark::colour);
    b.field("size", &ColourMark::size);
    b.field("offset", &ColourMark::offset);
    b.field("followPicture", &ColourMark::followPicture);
    b.op("SetColour", &ColourMark::SetColour);
}

std::string ColourMark::picturePath(const std::string& colour) {
    std::string name = lower(colour);
    for (const char* c : kColours)
        if (name == c) return std::string("Textures/ColourMarks/") + c;
    return {};
}

std::string ColourMark::colourIn(const std::string& name) {
    // Words of the name: split at anything but a letter and before a capital ("cup_darkBlue").
    std::string found;
    std::string word;
    // Ends the current word and tests it. False means a second, different colour was found, which
    // makes the whole name ambiguous: "red_blue" gives "", while "red_cup_red" still gives "red".
    // Words that are no colour, empty ones included, are passed over.
    auto take = [&] {
        std::string w = lower(word);
        word.clear();
        if (w == "violet") w = "purple";
        if (picturePath(w).empty()) return true;
        if (!found.empty() && found != w) return false;
        found = w;
        return true;
    };
    for (char c : name) {
        bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
        bool capital = std::isupper(static_cast<unsigned char>(c)) != 0;
        if (!letter || (capital && !word.empty()))
            if (!take()) return {};
        if (letter) word += c;
    }
    // The last word has no separator after it, so it is tested here; without this "display_red"
    // would name no colour.
    if (!take()) return {};
    return found;
}

void ColourMark::show(zb::Object& on, const std::string& colour) {
    ColourMark* mark = on.get<ColourMark>();
    if (!mark) {
        mark = on.add<ColourMark>();
        mark->colour = colour;  // its start builds the mark
        return;
    }
    mark->SetColour(colour);
}

void ColourMark::SetColour(const std::string& name) {
    colour = name;
    // Before the start only the field changes, and started builds from it later.
    if (startedDone) build();
}

void ColourMark::started() {
    // Read once per component: a preference changed later does not reach a mark that has already
    // started.
    on_ = colourMarksOn(engine().preferences());
    if (followPicture)
        if (zb::Picture* own = ownerPicture()) {
            followed_ = own->textureBareName();
            colour = colourIn(followed_);
        }
    build();
}

void ColourMark::animate(float) {
    if (followPicture && on_)
        if (zb::Picture* own = ownerPicture()) {
            std::string name = own->textureBareName();
            if (name != followed_) {
                followed_ = name;
                std::string c = colourIn(name);
                // Both sides are lower case or empty, so going from "display_red" to "cup_red"
                // rebuilds nothing.
                if (c != shown_) SetColour(c);
            }
        }
    follow();
}

zb::Picture* ColourMark::ownerPicture() const {
    if (auto* own = object()->get<zb::Picture>()) return own;
    for (auto& child : object()->children())  // a place drawn by a child (a garage's building)
        if (child->alive() && child->name() != kMarkName)
            if (auto* pic = child->get<zb::Picture>()) return pic;
    return nullptr;
}

void ColourMark::build() {
    if (!on_) return;
    std::string path = picturePath(colour);
    // An empty colour is a valid request for no mark, so only an unknown name is warned about.
    if (path.empty() && !colour.empty())
        engine().log().warn("ColourMark '" + object()->path() + "': no mark for the colour '" + colour + "'");
    shown_ = path.empty() ? std::string() : lower(colour);
    zb::Object* mark = mark_.get();
    if (!mark) {
        // No child is made until there is a mark to show; an existing one is kept and hidden
        // through its alpha.
        if (path.empty()) return;
        mark = engine().createObject(kMarkName, object());
        mark_ = zb::Weak<zb::Object>(mark);
        mark->add<zb::Picture>();
    }
    mark->setLocalPosition(offset);
    auto* pic = mark->get<zb::Picture>();
    float across = size;
    if (across <= 0) {
        zb::Picture* own = ownerPicture();
        float side = own ? std::min(own->shownWidth(), own->shownHeight()) : 0;
        // A 200 by 160 picture gives 160 * 0.45 = 72. A smaller side of 100 gives 45, raised to
        // 48, and one of 300 gives 135, cut to 110. Without a picture, or with one that has no
        // size yet, the largest is used.
        across = side > 0 ? std::clamp(side * kShare, kSmallest, kLargest) : kLargest;
    }
    pic->width = pic->height = across;
    if (pic->textureName() != path) pic->setTexture(path);
    follow();
}

void ColourMark::follow() {
    zb::Object* mark = mark_.get();
    if (!mark) return;
    auto* pic = mark->get<zb::Picture>();
    if (!pic) return;
    zb::Picture* own = ownerPicture();
    // An object with no picture at all counts as showing, so its mark appears at full alpha.
    bool ownerShows = !own || (own->running() && own->texture() && own->alpha() > 0);
    pic->depth = (own ? own->depth : 0) + 1;
    pic->setAlpha(shown_.empty() || !ownerShows ? 0.0f : (own ? own->alpha() : 1.0f));
}
