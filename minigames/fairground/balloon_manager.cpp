#include "minigames/fairground/balloon_manager.h"

#include <algorithm>

#include "platform/core/object.h"

// Each colour's brush, balloon and animation, and how high its brush rises when picked.
struct Balloon_Manager::Colour {
    // Lower-case key, also used in activeColor, painted and the texture and voice paths; the
    // pointers to members are resolved against the manager with this->*.
    const char* name;
    zb::Weak<zb::Object> Balloon_Manager::*brush;
    zb::Weak<zb::Picture> Balloon_Manager::*balloon;
    zb::Weak<zb::Animator> Balloon_Manager::*animator;
    float raisedY;
};

namespace {

using M = Balloon_Manager;

}  // namespace

// Returns null for a name outside the table; balloon uses the result directly, so it must be given
// a listed name.
const Balloon_Manager::Colour* Balloon_Manager::colour(const std::string& name) {
    static const Colour kColours[] = {
        {"red", &M::redBrush, &M::redIglooTex, &M::redAnimator, -408.1f},
        {"blue", &M::blueBrush, &M::blueIglooTex, &M::blueAnimator, -418.6f},
        {"yellow", &M::yellowBrush, &M::yellowIglooTex, &M::yellowAnimator, -408.1f},
        {"pink", &M::pinkBrush, &M::pinkIglooTex, &M::pinkAnimator, -410.38f},
        {"green", &M::greenBrush, &M::greenIglooTex, &M::greenAnimator, -415.3f},
    };
    for (const Colour& c : kColours)
        if (name == c.name) return &c;
    return nullptr;
}

void Balloon_Manager::bind(zb::Binder<Balloon_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("score", &M::score);
    b.field("soundfx", &M::soundfx);
    b.field("narration", &M::narration);
    b.field("redBrush", &M::redBrush);
    b.field("blueBrush", &M::blueBrush);
    b.field("yellowBrush", &M::yellowBrush);
    b.field("greenBrush", &M::greenBrush);
    b.field("pinkBrush", &M::pinkBrush);
    b.field("startingBrushPositions", &M::startingBrushPositions);
    b.field("redIglooTex", &M::redIglooTex);
    b.field("blueIglooTex", &M::blueIglooTex);
    b.field("greenIglooTex", &M::greenIglooTex);
    b.field("yellowIglooTex", &M::yellowIglooTex);
    b.field("pinkIglooTex", &M::pinkIglooTex);
    b.field("redAnimator", &M::redAnimator);
    b.field("blueAnimator", &M::blueAnimator);
    b.field("greenAnimator", &M::greenAnimator);
    b.field("yellowAnimator", &M::yellowAnimator);
    b.field("pinkAnimator", &M::pinkAnimator);
    b.field("activeColor", &M::activeColor);
    b.op("RedBrushPressed", &M::RedBrushPressed);
    b.op("BlueBrushPressed", &M::BlueBrushPressed);
    b.op("GreenBrushPressed", &M::GreenBrushPressed);
    b.op("YellowBrushPressed", &M::YellowBrushPressed);
    b.op("PinkBrushPressed", &M::PinkBrushPressed);
    b.op("RedIglooPressed", &M::RedIglooPressed);
    b.op("BlueIglooPressed", &M::BlueIglooPressed);
    b.op("GreenIglooPressed", &M::GreenIglooPressed);
    b.op("YellowIglooPressed", &M::YellowIglooPressed);
    b.op("PinkIglooPressed", &M::PinkIglooPressed);
    b.op("TryAgain", &M::TryAgain);
    b.op("CorrectAnswer", &M::CorrectAnswer);
    b.op("ResetBrushPositions", &M::ResetBrushPositions);
    b.op("CheckScore", &M::CheckScore);
    b.op("EndGame", &M::EndGame);
}

zb::Object* Balloon_Manager::brushOf(const std::string& name) const {
    const Colour* c = colour(name);
    return c ? (this->*(c->brush)).get() : nullptr;
}

void Balloon_Manager::started() {
    hint().answerButton([this] {
        std::string c = activeColor;
        bool done = c.empty() || std::find(painted.begin(), painted.end(), c) != painted.end();
        if (!done) c[0] = char(c[0] - 'a' + 'A');
        return done ? std::string() : c + "IglooPressed";
    });
    startingBrushPositions.clear();
    for (const char* name : {"red", "blue", "yellow", "pink", "green"}) {
        zb::Object* o = brushOf(name);
        startingBrushPositions.push_back(o ? o->localPosition() : zb::Vec3{});
    }
    activeColor = "red";
    feedback().asking(activeColor);  // the brush in hand at the start
}

void Balloon_Manager::ResetBrushPositions() {
    const char* const order[] = {"red", "blue", "yellow", "pink", "green"};
    for (size_t i = 0; i < std::size(order) && i < startingBrushPositions.size(); ++i)
        if (zb::Object* o = brushOf(order[i])) o->setLocalPosition(startingBrushPositions[i]);
    // Red alone gets a fixed height in place of its recorded one; x stays as restored.
    if (zb::Object* red = brushOf("red")) red->setLocalPosition({red->localPosition().x, kLoweredRedY, 0});
}

void Balloon_Manager::brush(const std::string& c) {
    ResetBrushPositions();
    activeColor = c;
    feedback().asking(c);
    if (zb::Object* o = brushOf(c)) o->setLocalPosition({o->localPosition().x, colour(c)->raisedY, 0});
    if (auto* s = soundfx.get()) s->play();
}

void Balloon_Manager::balloon(const std::string& c) {
    // A painted balloon is finished: tapping it again neither scores nor counts as wrong.
    if (std::find(painted.begin(), painted.end(), c) != painted.end()) return;
    if (activeColor != c) {
        feedback().wrong();
        return;
    }
    painted.push_back(c);
    const Colour* col = colour(c);
    if (auto* p = (this->*(col->balloon)).get()) p->setTexture("Textures/Baloons/baloon_" + c);
    CheckScore();
    if (auto* a = (this->*(col->animator)).get()) a->setEnabled(true);
    playOver(narration, "Lines/Misc/" + c);
}

void Balloon_Manager::CheckScore() {
    feedback().fireworks();
    playOver(soundfx, "SoundFx/Whistle");
    ++score;
    Next next = afterScore(score, kTarget);
    if (next == Next::Win) callLater("EndGame", kDelay);
    if (next == Next::Praise) feedback().point(kDelay);
}

void Balloon_Manager::TryAgain() { feedback().wrong(); }

void Balloon_Manager::EndGame() { feedback().win(0, "WinDanceWren"); }
