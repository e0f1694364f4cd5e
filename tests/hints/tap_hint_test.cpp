// The hint in every tap and quiz game whose manager names its right answer, on its real scene
// through real taps: one wrong try shows nothing; a second in a row makes the right answer glow
// (read from the scene tree; in a pair game, the partner of the next card turned up); the right
// tap takes the glow away; with the preference "hints" at 0 nothing glows; and the game itself
// (trace, manager fields, the app object's counter) is the same with hints on and off.
#include <gtest/gtest.h>

#include <functional>

#include "minigames/blocks/block_tap_color.h"
#include "minigames/blocks/break_by_color_manager.h"
#include "minigames/blocks/match_block_block.h"
#include "minigames/dinosaurs/alpha_egg_tapped.h"
#include "minigames/dinosaurs/flying_dino_alpha_manager.h"
#include "minigames/dinosaurs/flying_dino_alpha_tapped.h"
#include "minigames/dinosaurs/foot_print_manager.h"
#include "minigames/doctor/dropper_manager.h"
#include "minigames/doctor/spot_manager.h"
#include "minigames/doctor/spray_cast_manager.h"
#include "minigames/arctic/lollies_flavour_manager.h"
#include "minigames/arctic/paint_igloo_manager.h"
#include "minigames/fairground/balloon_manager.h"
#include "minigames/fairground/knock_duck_manager.h"
#include "minigames/fairground/match_cards_manager.h"
#include "minigames/fairground/toy_grid_manager.h"
#include "minigames/rescue/paint_dino_manager.h"
#include "minigames/rescue/paint_dino_tapped.h"
#include "minigames/rotation/alphabet_balloon_balloon.h"
#include "minigames/rotation/colour_board_manager.h"
#include "minigames/rotation/colour_board_tapped.h"
#include "minigames/rotation/match_book_book.h"
#include "minigames/rotation/phone_game_button.h"
#include "minigames/trucks/alphabet_flags_tapped.h"
#include "platform/headless/selector.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "tests/support/hint_kit.h"

namespace {

using zb::Object;
using zb::test::World;
using Pick = std::function<bool(World&, Object&)>;

// The first active object (scene order) that has an enabled button and passes `pick`.
Object* first(World& w, const Pick& pick) {
    Object* found = nullptr;
    w.engine().forEachObject([&](Object& o) {
        auto* b = o.get<zb::Button>();
        if (!found && o.isActiveInTree() && b && b->enabled() && pick(w, o)) found = &o;
    });
    return found;
}

template <class T, class F>
Pick is(F test) {
    return [test](World& w, Object& o) {
        auto* t = o.get<T>();
        return t && test(w, *t);
    };
}

Pick boundTo(const std::string& op) {
    return [op](World&, Object& o) {
        for (auto& b : o.get<zb::Button>()->bindings)
            if (b.op == op) return true;
        return false;
    };
}

// A button bound to an operation for which `test(world, op)` holds.
template <class F>
Pick boundWhere(F test) {
    return [test](World& w, Object& o) {
        for (auto& b : o.get<zb::Button>()->bindings)
            if (test(w, b.op)) return true;
        return false;
    };
}

template <class M>
M& manager(World& w) {
    return *w.engine().findTagged("GameController")->get<M>();
}

std::string text(World& w, const std::string& path) {
    Object* o = w.find(path);
    auto* l = o ? o->get<zb::Label>() : nullptr;
    return l ? l->text() : "";
}

// A game of one right answer at a time: `right` picks an object the child may tap now and be
// right, `wrong` one that is wrong now.
struct AnswerGame {
    const char* scene;
    Pick right, wrong;
    double settle = 0.5;          // seconds before the first tap (instructions, a count to watch)
    const char* start = nullptr;  // what to tap before the question is asked, if anything
    int rightTaps = 1;            // taps a right answer takes (a block cracks before it breaks)
};

void PrintTo(const AnswerGame& g, std::ostream* os) { *os << g.scene; }

// A game of pairs: items of one kind match; `kind` names an item's kind ("" = not an item).
struct PairGame {
    const char* scene;
    std::function<std::string(Object&)> kind;
    double settle = 0.5;
};

void PrintTo(const PairGame& g, std::ostream* os) { *os << g.scene; }

// "red" -> "RedIglooPressed", the operation of the balloon or igloo of that colour.
std::string iglooOp(std::string colour) {
    if (!colour.empty()) colour[0] = char(colour[0] - 'a' + 'A');
    return colour + "IglooPressed";
}
bool isIglooOp(const std::string& op) { return op.find("IglooPressed") != std::string::npos; }

// The lolly that takes the paint in hand.
std::string lollyOp(World& w) {
    const std::string& c = manager<LolliesFlavour_Manager>(w).activeColor;
    return c == "yellow" ? "StarPressed" : c == "blue" ? "RocketPressed" : c == "red" ? "HeartPressed" : "FacePressed";
}
bool isLollyOp(const std::string& op) {
    return op == "StarPressed" || op == "RocketPressed" || op == "HeartPressed" || op == "FacePressed";
}

bool castAsks(World& w, Object& o, bool forActive) {
    auto& m = manager<SprayCast_Manager>(w);
    for (size_t k = 0; k < m.cast.size() && k < m.winningColors.size(); ++k)
        if (m.cast[k] && m.cast[k]->object() == &o) return (m.winningColors[k] == m.activeColor) == forActive;
    return false;
}

Object* tongue(World& w, const std::string& colour) {
    auto& m = manager<Dropper_Manager>(w);
    zb::Button* b = colour == "red"     ? m.redTounges.get()
                    : colour == "blue"  ? m.blueTounges.get()
                    : colour == "green" ? m.greenTounges.get()
                                        : m.yellowTounges.get();
    return b ? b->object() : nullptr;
}
bool isTongue(World& w, Object& o) {
    for (const char* c : {"red", "blue", "green", "yellow"})
        if (tongue(w, c) == &o) return true;
    return false;
}

std::string colourOf(const ColourBoard_Tapped& t) {
    const ColourBoardShape* s = findColourBoardShape(t.id);
    return s ? s->colour : "";
}

const AnswerGame kAnswerGames[] = {
    {"AlphabetBalloons",
     is<AlphabetBalloon_Balloon>([](World& w, auto& b) { return b.id == text(w, "UI Root/TargetSign/TargetLetter"); }),
     is<AlphabetBalloon_Balloon>([](World& w, auto& b) { return b.id != text(w, "UI Root/TargetSign/TargetLetter"); })},
    {"PhoneGame",
     is<PhoneGame_button>([](World& w, auto& k) { return std::to_string(k.id) == text(w, "UI Root/Phone/Display"); }),
     is<PhoneGame_button>([](World& w, auto& k) { return std::to_string(k.id) != text(w, "UI Root/Phone/Display"); }), 3},
    {"ColourBoard",
     is<ColourBoard_Tapped>([](World& w, auto& t) { return colourOf(t) == manager<ColourBoard_Manager>(w).activeColour; }),
     is<ColourBoard_Tapped>([](World& w, auto& t) { return colourOf(t) != manager<ColourBoard_Manager>(w).activeColour; })},
    {"BreakByColor",
     is<BlockTapColor>([](World& w, auto& b) { return b.id == manager<BreakByColor_Manager>(w).winningColour; }),
     is<BlockTapColor>([](World& w, auto& b) { return b.id != manager<BreakByColor_Manager>(w).winningColour; }), 0.5,
     nullptr, 6},
    {"FlyingDinoAlpha",
     is<FlyingDinoAlpha_Tapped>([](World& w, auto& d) { return d.id == manager<FlyingDinoAlpha_Manager>(w).currentLetter; }),
     is<FlyingDinoAlpha_Tapped>(
         [](World& w, auto& d) { return d.id != manager<FlyingDinoAlpha_Manager>(w).currentLetter; })},
    {"FootPrint", is<FootPrint_Tapped>([](World& w, auto& t) { return t.id == manager<FootPrint_Manager>(w).activeColour; }),
     is<FootPrint_Tapped>([](World& w, auto& t) { return t.id != manager<FootPrint_Manager>(w).activeColour; })},
    {"PaintDino", is<PaintDino_Tapped>([](World& w, auto& t) { return t.id == manager<PaintDino_Manager>(w).activeColour; }),
     is<PaintDino_Tapped>([](World& w, auto& t) { return t.id != manager<PaintDino_Manager>(w).activeColour; })},
    {"KnockDuck",
     is<KnockDuck_Tapped>([](World& w, auto& d) { return d.myColour == manager<KnockDuck_Manager>(w).winningColour; }),
     is<KnockDuck_Tapped>([](World& w, auto& d) { return d.myColour != manager<KnockDuck_Manager>(w).winningColour; })},
    {"SprayCast", [](World& w, Object& o) { return castAsks(w, o, true); },
     [](World& w, Object& o) { return castAsks(w, o, false); }},
    {"Balloon",
     boundWhere([](World& w, const std::string& op) { return op == iglooOp(manager<Balloon_Manager>(w).activeColor); }),
     boundWhere([](World& w, const std::string& op) {
         return isIglooOp(op) && op != iglooOp(manager<Balloon_Manager>(w).activeColor);
     })},
    {"PaintIgloo",
     boundWhere([](World& w, const std::string& op) { return op == iglooOp(manager<PaintIgloo_Manager>(w).activeColor); }),
     boundWhere([](World& w, const std::string& op) {
         return isIglooOp(op) && op != iglooOp(manager<PaintIgloo_Manager>(w).activeColor);
     })},
    {"LolliesFlavour", boundWhere([](World& w, const std::string& op) { return op == lollyOp(w); }),
     boundWhere([](World& w, const std::string& op) { return isLollyOp(op) && op != lollyOp(w); })},
    {"Dropper", [](World& w, Object& o) { return tongue(w, manager<Dropper_Manager>(w).activeColor) == &o; },
     [](World& w, Object& o) { return isTongue(w, o) && tongue(w, manager<Dropper_Manager>(w).activeColor) != &o; }},
    {"Spot", is<SpotObject>([](World& w, auto& s) { return s.thisColor == manager<Spot_Manager>(w).activeColor; }),
     is<SpotObject>([](World& w, auto& s) { return s.thisColor != manager<Spot_Manager>(w).activeColor; })},
    {"Chair", boundTo("CorrectAnswerPressed"), boundTo("WrongAnswerPressed")},
    {"HeartBeat", boundTo("CorrectAnswerPressed"), boundTo("WrongAnswerPressed")},
    {"DoctorWhatTime", boundTo("CorrectAnswer"), boundTo("WrongAnswer")},
    {"FairgroundWhatTime", boundTo("CorrectAnswer"), boundTo("WrongAnswer")},
    {"Fish", boundTo("CorrectAnswerPressed"), boundTo("WrongAnswerPressed")},
    {"PolarBear", boundTo("CorrectAnswerPressed"), boundTo("WrongAnswerPressed"), 20},
    {"Thermometer", boundTo("CorrectAnswerPressed"), boundTo("WrongAnswerPressed"), 16, "UI Root/Start"},
    {"FirePole", boundTo("CorrectAnswerPressed"), boundTo("WrongAnswerPressed"), 16, "UI Root/Start"},
    {"HauntedHouse", boundTo("CorrectAnswerPressed"), boundTo("WrongAnswerPressed"), 20, "button:StartPressed"},
    {"Rollacoaster", boundTo("CorrectAnswerPressed"), boundTo("WrongAnswerPressed"), 20},
};

template <class T, class F>
std::function<std::string(Object&)> kindOf(F field) {
    return [field](Object& o) {
        auto* t = o.get<T>();
        return t ? std::string(field(*t)) : std::string();
    };
}

const PairGame kPairGames[] = {
    {"AlphabetBooks", kindOf<MatchBook_Book>([](auto& b) { return b.id; })},
    {"AlphabetFlags", kindOf<AlphabetFlags_Tapped>([](auto& f) { return f.id; })},
    {"MatchBlocks", kindOf<MatchBlock_Block>([](auto& b) { return b.id; })},
    {"AlphaEgg", kindOf<AlphaEgg_Tapped>([](auto& e) { return e.id; })},
    {"MatchCards", kindOf<MatchCard_Properties>([](auto& c) { return c.letter; })},
    {"ToyGrid", kindOf<ToyGrid_Properties>([](auto& t) { return t.toyType; })},
    // An upper and a lower bear of one letter: the kind is the letter of "Upper_x"/"Lower_x".
    {"AlphabetBears",
     [](Object& o) {
         auto* b = o.get<zb::Button>();
         if (b)
             for (auto& bind : b->bindings)
                 if (bind.op.rfind("Upper_", 0) == 0 || bind.op.rfind("Lower_", 0) == 0) return bind.op.substr(6);
         return std::string();
     }},
    // A left and a right skate of one colour: the kind is the colour of the button's "L_"/"R_" operation.
    {"Skate",
     [](Object& o) {
         auto* b = o.get<zb::Button>();
         if (b)
             for (auto& bind : b->bindings)
                 if (bind.op.size() > 2 && (bind.op[0] == 'L' || bind.op[0] == 'R') && bind.op[1] == '_')
                     return bind.op.substr(2);
         return std::string();
     }},
};

void tap(World& w, Object& o, double after = 1.5) {
    w.tapAt(zb::tapPoint(o));
    w.advance(after);
}

// What one play saw, and what the game did.
struct Play : hinttest::HintPlay {
    std::string failed;        // the step that could not be played, "" when all could
    bool glowIsRight = false;  // the glow's target is a right answer now
};

void look(World& w, Play& p, const Pick& right) {
    Object* t = hinttest::glowTarget(w);
    p.glowAfterTwo = hinttest::glow(w) != nullptr;
    p.glowIsRight = t && right(w, *t);
    p.glowsOnTarget = t && hinttest::glowsOn(w, *t);
}

Play playAnswers(const AnswerGame& g, bool hintsOn) {
    World w;
    if (!hintsOn) hinttest::switchHintsOff(w);
    Play p;
    if (!w.load(g.scene)) return p.failed = "load", p;
    w.advance(0.5);
    if (g.start) w.tap(g.start);
    w.advance(g.settle);
    w.clearEvents();
    for (int miss = 0; miss < 2; ++miss) {
        Object* wrong = first(w, g.wrong);
        if (!wrong) return p.failed = "no wrong answer to tap", p;
        tap(w, *wrong);
        if (miss == 0) p.glowAfterOne = hinttest::glow(w) != nullptr;
    }
    look(w, p, g.right);
    Object* right = first(w, g.right);
    if (!right) return p.failed = "no right answer to tap", p;
    zb::Weak<Object> answer = right;
    for (int i = 0; i < g.rightTaps && answer.get(); ++i) tap(w, *answer.get());
    hinttest::finishPlay(w, p);
    return p;
}

// Two cards of different kinds, then two of one kind.
struct Cards {
    Object* a = nullptr;
    Object* otherKind = nullptr;
    Object* partner = nullptr;
};

Cards cards(World& w, const PairGame& g) {
    Cards c;
    w.engine().forEachObject([&](Object& o) {
        auto* b = o.get<zb::Button>();
        if (!o.isActiveInTree() || !b || !b->enabled() || g.kind(o).empty()) return;
        if (!c.a) c.a = &o;
        else if (!c.otherKind && g.kind(o) != g.kind(*c.a)) c.otherKind = &o;
        else if (!c.partner && g.kind(o) == g.kind(*c.a)) c.partner = &o;
    });
    return c;
}

Play playPairs(const PairGame& g, bool hintsOn) {
    World w;
    if (!hintsOn) hinttest::switchHintsOff(w);
    Play p;
    if (!w.load(g.scene)) return p.failed = "load", p;
    w.advance(g.settle);
    w.clearEvents();
    for (int miss = 0; miss < 2; ++miss) {
        Cards c = cards(w, g);
        if (!c.a || !c.otherKind) return p.failed = "no two cards of different kinds", p;
        zb::Weak<Object> second = c.otherKind;
        tap(w, *c.a, 0.3);
        if (!second.get()) return p.failed = "the second card went", p;
        tap(w, *second.get(), 3);
        if (miss == 0) p.glowAfterOne = hinttest::glow(w) != nullptr;
    }
    // The hint has nothing to show until a card is turned up: then its partner glows.
    bool glowBeforeTurning = hinttest::glow(w) != nullptr;
    Cards c = cards(w, g);
    if (!c.a || !c.partner) return p.failed = "no pair left", p;
    zb::Weak<Object> partner = c.partner;
    std::string kind = g.kind(*c.a);
    tap(w, *c.a, 0.3);
    Object* turned = c.a;
    look(w, p, [&](World&, Object& o) { return &o != turned && g.kind(o) == kind; });
    if (glowBeforeTurning) p.glowIsRight = false;
    if (!partner.get()) return p.failed = "the partner went", p;
    tap(w, *partner.get(), 3);
    hinttest::finishPlay(w, p);
    return p;
}

void expectHint(const Play& on, const Play& off) {
    ASSERT_EQ(on.failed, "");
    EXPECT_TRUE(on.glowIsRight) << "the glow is on a right answer";
    ASSERT_EQ(off.failed, "");
    hinttest::expectHintOnlyGlows(on, off);
}

class AnswerHint : public ::testing::TestWithParam<AnswerGame> {};
class PairHint : public ::testing::TestWithParam<PairGame> {};

TEST_P(AnswerHint, TwoWrongTapsMakeTheRightAnswerGlowUntilItIsTapped) {
    expectHint(playAnswers(GetParam(), true), playAnswers(GetParam(), false));
}

TEST_P(PairHint, AfterTwoWrongPairsTheNextCardsPartnerGlowsUntilItIsTapped) {
    expectHint(playPairs(GetParam(), true), playPairs(GetParam(), false));
}

INSTANTIATE_TEST_SUITE_P(EveryAnswerGame, AnswerHint, ::testing::ValuesIn(kAnswerGames),
                         [](const auto& info) { return std::string(info.param.scene); });
INSTANTIATE_TEST_SUITE_P(EveryPairGame, PairHint, ::testing::ValuesIn(kPairGames),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
