/*
 * Gathers what a play shows of the hint glow and what the game did, so that a play with hints on
 * can be held against one with hints off. The glow is looked up in the scene tree and compared
 * with the area its target draws, while trace events and component fields become text lines
 * through one shared value printer. A play sets the earlier flags of its HintPlay itself and calls
 * finishPlay right after the right move; expectHintOnlyGlows then takes both finished records.
 */
#include "tests/support/hint_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/core/registry.h"
#include "platform/ui/collider.h"
#include "shell/my_app_singleton.h"

namespace hinttest {

namespace {

// Calls itself for nested values and puts a comma after each element, the last one too, so an
// array of 1 and 2 prints as [1,2,]. The text only has to be equal for equal values; it is not
// meant to be parsed.
void describe(const zb::Value& v, std::ostringstream& out) {
    switch (v.kind) {
        case zb::Value::Kind::Null: out << "null"; break;
        case zb::Value::Kind::Bool: out << (v.boolean ? "true" : "false"); break;
        case zb::Value::Kind::Number: out << v.number; break;
        case zb::Value::Kind::String: out << '"' << v.text << '"'; break;
        case zb::Value::Kind::Array:
            out << '[';
            for (auto& i : v.items) describe(i, out), out << ',';
            out << ']';
            break;
        case zb::Value::Kind::Object:
            out << '{';
            for (auto& m : v.members) out << m.first << ':', describe(m.second, out), out << ',';
            out << '}';
            break;
    }
}

// Searches the event's own string fields, not strings nested inside arrays or objects. One match
// is enough to drop the whole event from the trace.
bool mentionsGlow(const zb::TraceEvent& e) {
    for (auto& [k, v] : e.fields)
        if (v.isString() && (v.text.find("Hint glow") != std::string::npos || v.text.find("HintGlow") != std::string::npos))
            return true;
    return false;
}

// An empty rect adds nothing, and an empty union is replaced instead of stretched: an empty start
// at 0,0 joined with a rect from 5,5 to 8,8 gives 5,5 to 8,8, not 0,0 to 8,8.
void addRect(zb::Rect& into, const zb::Rect& r) {
    if (r.empty()) return;
    into = into.empty() ? r
                        : zb::Rect{std::min(into.left, r.left), std::min(into.bottom, r.bottom),
                                   std::max(into.right, r.right), std::max(into.top, r.top)};
}

// Unites the visual and collider areas of the object and its active descendants. The activity
// check is made on children only, so the object passed in counts even when it is inactive.
void drawnArea(const zb::Object& o, zb::Rect& r) {
    addRect(r, zb::visualRect(o));
    if (auto* c = o.get<zb::Collider>()) addRect(r, c->worldRect());
    for (auto& ch : o.children())
        if (ch->alive() && ch->isActiveInTree()) drawnArea(*ch, r);
}

}  // namespace

zb::Object* glow(zb::test::World& w) { return w.engine().findByPath("UI Root/Hint glow"); }

zb::Object* glowTarget(zb::test::World& w) {
    Hint* h = Hint::in(w.engine());
    return h ? h->shownOn() : nullptr;
}

bool glowsOn(zb::test::World& w, const zb::Object& target) {
    zb::Object* g = glow(w);
    if (!g) return false;
    zb::Rect r;
    drawnArea(target, r);
    zb::Vec3 p = g->worldPosition();
    // One unit of slack on each side: a drawing from 10 to 20 across accepts a glow at 9.5 or
    // 20.5.
    zb::Rect grown{r.left - 1, r.bottom - 1, r.right + 1, r.top + 1};
    return grown.contains(p);
}

std::vector<std::string> traceWithoutGlow(const zb::test::World& w) {
    std::vector<std::string> out;
    for (auto& e : w.events) {
        if (mentionsGlow(e)) continue;
        std::ostringstream line;
        // The stream's default six significant digits apply, so a time of 12.3456789 is written as
        // 12.3457.
        line << e.t << ' ' << e.ev;
        for (auto& [k, v] : e.fields) line << ' ' << k << '=', describe(v, line);
        out.push_back(line.str());
    }
    return out;
}

std::vector<std::string> gameState(zb::test::World& w) {
    std::vector<std::string> out;
    if (zb::Object* gc = w.engine().findTagged("GameController"))
        for (auto& c : gc->components()) {
            // The field list comes from the component's type, so one without a type has nothing to
            // read.
            if (!c->alive() || !c->type()) continue;
            for (auto& f : c->type()->fields) {
                zb::Value v = f.get(*c);
                if (v.isObject()) continue;  // references: compared through the trace
                std::ostringstream line;
                line << c->typeName() << '.' << f.name << '=';
                describe(v, line);
                out.push_back(line.str());
            }
        }
    if (auto* app = SharedFeedback::instance()) out.push_back("wrongAnswerCount=" + std::to_string(app->wrongAnswerCount));
    return out;
}

void switchHintsOff(zb::test::World& w) { w.engine().preferences().setInt(Hint::kPreference, 0); }

void finishPlay(zb::test::World& w, HintPlay& p) {
    // Read before time moves on, so the flag tells what the right move itself did and not what the
    // following second did.
    p.glowAfterRight = glow(w) != nullptr;
    w.advance(1.0);
    p.trace = traceWithoutGlow(w);
    p.state = gameState(w);
}

void expectHintOnlyGlows(const HintPlay& on, const HintPlay& off) {
    EXPECT_FALSE(on.glowAfterOne) << "one wrong try shows no hint";
    EXPECT_TRUE(on.glowAfterTwo) << "two wrong tries in a row show the hint";
    EXPECT_TRUE(on.glowsOnTarget) << "the glow stands on its target";
    EXPECT_FALSE(on.glowAfterRight) << "the right move takes the glow away";
    EXPECT_FALSE(off.glowAfterTwo) << "with \"hints\" at 0 nothing glows";
    // Two empty traces would compare equal, so this makes sure the next check has events to
    // compare.
    EXPECT_FALSE(on.trace.empty());
    EXPECT_EQ(on.trace, off.trace) << "the hint changes nothing the game does";
    EXPECT_EQ(on.state, off.state) << "nor the manager's fields or the app object's counter";
}

}  // namespace hinttest
