// The fairground drop games' own rules. The pack's six drag items: a drop on nothing, on what
// is no drop place or on the wrong place sends the item back and is a wrong answer. Then what
// each game does with a right drop: the toys' sounds (any toy without a sound of its own
// giggles), the numbers said on pick-up, the yummy line after each cotton candy, the cage that
// opens after the sixth key, the gorilla and the clown when they are complete.
#include <gtest/gtest.h>

#include <functional>

#include "minigames/fairground/animal_face_count_manager.h"
#include "framework/surface_generic.h"
#include "minigames/fairground/fairground_drag.h"
#include "minigames/fairground/make_clown_manager.h"
#include "minigames/fairground/match_toys_manager.h"
#include "platform/headless/selector.h"
#include "minigames/fairground/padlock_escape_manager.h"
#include "minigames/fairground/stuntman_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/tweens.h"
#include "tests/fairground/fair_play.h"
#include "tests/support/kit.h"

namespace {

// Goes to dragTo as the drop point itself, whereas dragOnto works out the tap point of a target
// object.
const zb::Vec3 kNothing{-705, -505, 0};  // an empty corner in every scene

void settle(zb::test::World& w) { w.advance(4); }

}  // namespace

// The item is looked up once and then dropped three times in the same world. That works only
// because each drop must put it back at its start and leave its drag enabled, so a failure in the
// first drop can also upset the two after it.
TEST(FairDrops, EveryWrongDropSendsTheItemBackAndIsAWrongAnswer) {
    for (const char* scene : {"AnimalFaceCount", "CottonCandy", "Stuntman", "MatchToys", "PadlockEscape", "ShapeToBoard"}) {
        SCOPED_TRACE(scene);
        zb::test::World w;
        ASSERT_TRUE(w.load(scene));
        settle(w);
        w.clearEvents();
        auto [item, surface] = zb::test::nextDrop(w);
        ASSERT_TRUE(item);
        auto* drag = item->get<FairgroundDrag>();
        zb::Vec3 start = item->localPosition();
        // The item has not been touched yet, so the start the drag component remembers must
        // already match where it lies. Both are local positions; the checks after each drop
        // compare in the same space.
        EXPECT_NEAR(drag->startPos.x, start.x, 1e-3);
        // Becomes the first visible drop place whose id differs from the item's. The walk goes on
        // after a match, so the test for null is what keeps the first one. Hidden places are
        // passed over, as the drop has to land on something that is in play.
        zb::Object* wrongPlace = nullptr;
        w.engine().forEachObject([&](zb::Object& o) {
            if (auto* s = o.get<Surface_Generic>(); s && !wrongPlace && s->id != drag->id && o.isActiveInTree())
                wrongPlace = &o;
        });
        ASSERT_TRUE(wrongPlace);
        // The lambdas hold references to the world, the item and wrongPlace, and nothing is
        // dragged until the loop calls them. wrongPlace is dereferenced there, so the assertion
        // above has to come first.
        const std::pair<const char*, std::function<void()>> kDrops[] = {
            {"nothing", [&] { fair::dragTo(w, *item, kNothing); }},
            {"the speaker", [&] { fair::dragOnto(w, *item, w.get("UI Root/Speaker")); }},
            {"the wrong place", [&] { fair::dragOnto(w, *item, *wrongPlace); }},
        };
        // Events are cleared once before the loop and not between drops, so the number of
        // try-again lines keeps growing: 1 after the first drop, 2 after the second, 3 after the
        // third. A drop that gave no line, or two, breaks the count at that drop.
        int n = 0;
        for (auto& [where, drop] : kDrops) {
            SCOPED_TRACE(where);
            drop();
            // A short wait, so the item must be back and the line begun within 0.2 s of the drop.
            // The longer settle at the end of the pass keeps the next drop apart from this one.
            w.advance(0.2);
            EXPECT_NEAR(item->localPosition().x, start.x, 1e-3) << "back where it started";
            EXPECT_NEAR(item->localPosition().y, start.y, 1e-3);
            EXPECT_TRUE(drag->enabled()) << "and it can be picked up again";
            EXPECT_EQ(static_cast<int>(fair::lineTimes(w, "Lines/TryAgain/").size()), ++n) << "a wrong answer";
            settle(w);
        }
        // These two look at the events of all three drops together, since the log still reaches
        // back to before the first.
        EXPECT_TRUE(fair::spawnsOf(w, "Prefabs/Fireworks").empty()) << "no reward for a wrong drop";
        EXPECT_EQ(zb::test::chimes(w), 0);
    }
}

// All six toys are placed in one world, one after the other, so the score at the end shows that
// each drop was counted once. The log is cleared for each toy, which keeps the sound and chime
// checks to that toy alone.
TEST(FairDrops, EachToyMakesItsOwnSoundAndToysWithoutOneGiggle) {
    const struct {
        const char* toy;
        const char* sound;
    } kToys[] = {{"rabbit", "SoundFx/rabbit"}, {"cat", "SoundFx/cat"},      {"dog", "SoundFx/dogBark"},
                 {"duck", "SoundFx/duck"},     {"panda", "SoundFx/giggle"}, {"robot", "SoundFx/giggle"}};
    zb::test::World w;
    ASSERT_TRUE(w.load("MatchToys"));
    auto* m = w.get("GameController").get<MatchToys_Manager>();
    for (auto& t : kToys) {
        SCOPED_TRACE(t.toy);
        w.clearEvents();
        w.drag(std::string("UI Root/") + t.toy, std::string("UI Root/outline_") + t.toy);
        // The whole list is compared, so a second sound fails as well as a wrong one: a cat that
        // meowed and also giggled would not pass.
        EXPECT_EQ(zb::test::oneShotsOn(w, "UI Root/GameController/Sfx"), std::vector<std::string>{t.sound});
        zb::Object& toy = w.get(std::string("UI Root/") + t.toy);
        const zb::Vec3 shadow = w.get(std::string("UI Root/outline_") + t.toy).worldPosition();
        EXPECT_NEAR(toy.worldPosition().x, shadow.x, 1) << "a placed toy stays on its shadow";
        EXPECT_NEAR(toy.worldPosition().y, shadow.y, 1);
        EXPECT_FALSE(toy.get<Drag_MatchToys>()->enabled()) << "and cannot be picked up again";
        EXPECT_EQ(zb::test::chimes(w), 1);
        w.advance(2);
    }
    EXPECT_EQ(m->score, 6);
}

// Works in three steps: the manager's handler called directly with chosen ids, one real drag to
// show that a pick-up reaches that handler with the item's own number, and then a tap on each of
// the four speakers.
TEST(FairDrops, PickingUpANumberSaysItAndTheSpeakersSayEachCount) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AnimalFaceCount"));
    auto* set = w.get("AnimalFaceCountSet_Controls").get<AnimalFaceCountSet_Controls>();
    auto* m = w.get("GameController").get<AnimalFaceCount_Manager>();
    w.clearEvents();
    const struct {
        const char* id;
        const char* clip;
    } kPickUps[] = {{"1", "Lines/Numbers/1"},
                    {"7", "Lines/Numbers/7"},
                    {"10", "Lines/Numbers/10"},
                    {"11", "SoundFx/pop"},
                    {"12", "SoundFx/pop"},
                    {"13", ""},
                    {"seven", ""}};
    for (auto& p : kPickUps) {
        SCOPED_TRACE(p.id);
        w.clearEvents();
        // Calling the handler by name allows ids to be tried without an item that carries them,
        // such as a number past the end of the list or a word in place of a digit.
        w->callNamed(*m, "AudioWhenDragged", std::string(p.id));
        auto played = zb::test::playsOn(w, "UI Root/GameController/Narration", false);
        if (*p.clip) {
            ASSERT_EQ(played.size(), 1u);
            EXPECT_EQ(played[0].clip, p.clip);
        } else {
            EXPECT_TRUE(played.empty()) << "nothing for an unlisted id";
        }
    }
    // A real pick-up sends the item's number.
    w.clearEvents();
    zb::Object& number = w.get("Drag_AnimalFaceNum[id=orange]");
    // Moves the number only 60 units up from where it is held, because the pick-up is what matters
    // here. Only the first clip is checked afterwards, as the drop may add sounds of its own.
    fair::dragTo(w, number, zb::tapPoint(number) + zb::Vec3{0, 60, 0});
    auto said = zb::test::playsOn(w, "UI Root/GameController/Narration", false);
    ASSERT_FALSE(said.empty());
    // The expected number is read from the controls object and not written into the test, so the
    // check holds whatever count the scene has for orange. With a count of 4 the clip must be
    // Lines/Numbers/4.
    EXPECT_EQ(said[0].clip, "Lines/Numbers/" + std::to_string(set->orangeCount));

    const struct {
        const char* colour;
        int count;
    } kSpeakers[] = {
        {"orange", set->orangeCount}, {"blue", set->blueCount}, {"pink", set->pinkCount}, {"red", set->redCount}};
    for (auto& s : kSpeakers) {
        SCOPED_TRACE(s.colour);
        w.clearEvents();
        // Builds the button's name from the colour: "orange" gives 'O', then "range", then
        // "Speaker", so button:OrangeSpeaker. toupper returns an int, and the cast to char is
        // needed to append it as a letter.
        w.tap(std::string("button:") + char(std::toupper(s.colour[0])) + (s.colour + 1) + "Speaker");
        EXPECT_EQ(w.count("play", "clip", "Lines/Numbers/" + std::to_string(s.count)), 1);
    }
}

// The line is one of three, so any of them is accepted; what is fixed is that there is exactly one
// for each candy and when it comes.
TEST(FairDrops, EveryCottonCandyIsFollowedByAYummyLine) {
    zb::test::World w;
    ASSERT_TRUE(w.load("CottonCandy"));
    w.advance(6);
    for (int i = 0; i < 3; ++i) {
        w.clearEvents();
        ASSERT_TRUE(fair::answerOnce(w, "CottonCandy"));
        // Taken once the drag is over, so the 0.8 s is counted from the drop and not from the
        // pick-up. The 1.2 s that follows leaves room for the line and would also catch a second
        // one soon after it.
        double t = w->now();
        w.advance(1.2);
        auto lines = zb::test::playsOn(w, "UI Root/GameController/Narration", true);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(lines[0].t - t, 0.8, 0.02);
        EXPECT_TRUE(lines[0].clip == "Lines/Misc/delicous" || lines[0].clip == "Lines/Misc/yummy" ||
                    lines[0].clip == "Lines/Misc/yummyTummy")
            << lines[0].clip;
    }
}

// The keys go in whatever order nextDrop offers them, so the expected word is made from the id of
// the key in hand.
TEST(FairDrops, TheSixthKeyOpensTheCageWithTwoUnlockSounds) {
    zb::test::World w;
    ASSERT_TRUE(w.load("PadlockEscape"));
    w.advance(6);
    ASSERT_TRUE(w.engine().findTagged("cage"));
    double last = 0;
    std::vector<std::string> words;
    for (int i = 0; i < 6; ++i) {
        auto [item, surface] = zb::test::nextDrop(w);
        ASSERT_TRUE(item);
        // The id is read before the drag, so nothing has to be asked of the key after a drop that
        // may change it.
        words.push_back("Lines/Misc/" + item->get<FairgroundDrag>()->id);
        // A right drop destroys the padlock, so the test keeps a weak handle, which turns empty
        // when the object goes. The plain surface pointer must not be used after the drop.
        zb::Weak<zb::Object> lock(surface);
        w.clearEvents();
        fair::dragOnto(w, *item, *surface);
        last = w->now();
        EXPECT_FALSE(lock) << "the padlock is gone";
        EXPECT_EQ(zb::test::oneShotsOn(w, "UI Root/GameController/Narration"), std::vector<std::string>{words.back()});
        // No wait after the sixth key: the 0.9 s below has to start at that drop for the cage to
        // be seen between its opening and the win.
        if (i < 5) w.advance(1.5);
    }
    w.advance(0.9);  // the cage has opened; the win (which takes the magician away) is still to come
    // The log was last cleared just before the sixth drop, so only that key's sounds are in it.
    // The second unlock is due 0.7 s after the first, inside the 0.9 s already run.
    auto unlock = zb::test::playsOn(w, "UI Root/GameController/Sfx", false);
    ASSERT_EQ(unlock.size(), 2u) << "the unlock sound twice";
    EXPECT_NEAR(unlock[0].t - last, 0, 0.02);
    EXPECT_NEAR(unlock[1].t - unlock[0].t, 0.7, 0.02);
    EXPECT_FALSE(w.engine().findTagged("cage")) << "the cage is gone";
    EXPECT_EQ(w.get("UI Root/Magician").get<zb::Picture>()->textureName(), "Games/Padlock/magician_happy");
    EXPECT_TRUE(w.get("UI Root/Sparkles").isActive());
}

// The drop places still drawn.
static std::vector<std::string> shownPlaces(zb::test::World& w) {
    // Collects paths and not a count, so that when a comparison with an empty list fails, the
    // message names the places left behind.
    std::vector<std::string> out;
    w.engine().forEachObject([&](zb::Object& o) {
        if (o.get<Surface_Generic>() && o.isActiveInTree()) out.push_back(o.path());
    });
    return out;
}

// The gorilla has a block of its own, so his world is gone before the clown's is made.
TEST(FairDrops, TheDressedGorillaAndTheFinishedClownReplaceTheirParts) {
    {
        zb::test::World w;
        ASSERT_TRUE(w.load("Stuntman"));
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(fair::answerOnce(w, "Stuntman"));
        auto* m = w.get("GameController").get<Stuntman_Manager>();
        for (auto* piece : {&m->helmet, &m->rightarm, &m->bottom, &m->top})
            EXPECT_FALSE((*piece)->isActive()) << (*piece)->name() << " is part of the dressed picture now";
        EXPECT_EQ(w.get("UI Root/Gorilla").get<zb::Picture>()->textureName(), "Games/Stuntman/gorilla_dressed");
        EXPECT_TRUE(w.get("UI Root/Gorilla").get<zb::PositionTween>()->enabled()) << "and he rides off";
        EXPECT_EQ(shownPlaces(w), std::vector<std::string>{}) << "no shadow place stays behind";
    }
    zb::test::World w;
    ASSERT_TRUE(w.load("MakeClown"));
    w.advance(6);
    w.clearEvents();
    double last = 0;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(fair::answerOnce(w, "MakeClown"));
        // Time of the latest drop. After the loop it is that of the eighth part, from which the
        // laugh is timed: due at 0.25 s, while 0.1 s has passed at the checks below and 0.6 s when
        // the laugh is looked for.
        last = w->now();
        w.advance(0.1);
        if (i < 7) w.waitVoiceQuiet();  // one name at a time: each heard before the next part
    }
    auto names = zb::test::oneShotsOn(w, "UI Root/GameController/Shapes");
    EXPECT_EQ(names.size(), 8u) << "every part of this clown is a shape with a name";
    for (auto& part : w.get("GameController").get<MakeClown_Manager>()->faceParts) EXPECT_FALSE(part->isActive());
    // The finished face replaces the parts on it; the hat and the bow tie stay where they were
    // put, and no shadow place is left over the finished clown.
    for (const char* kept : {"hat", "bowtie"}) {
        zb::Object& o = w.get(std::string("UI Root/") + kept);
        EXPECT_TRUE(o.isActiveInTree()) << kept;
        // Compared exactly, with no tolerance: the part must take over the place's position, not
        // just come near it. The place itself is hidden by now but still gives its position.
        EXPECT_EQ(o.worldPosition(), w->findByPath(std::string("UI Root/place_") + kept)->worldPosition()) << kept;
    }
    EXPECT_EQ(shownPlaces(w), std::vector<std::string>{}) << "no shadow place over the finished clown";
    EXPECT_EQ(w.get("UI Root/Clown").get<zb::Picture>()->textureName(), "Games/MakeClown/clown_complete");
    EXPECT_EQ(zb::test::oneShotsOn(w, "UI Root/GameController/Laugh"), std::vector<std::string>{"SoundFx/circus"});
    w.advance(0.5);
    auto laugh = zb::test::playsOn(w, "UI Root/GameController/Laugh", false);
    ASSERT_EQ(laugh.size(), 1u);
    EXPECT_NEAR(laugh[0].t - last, 0.25, 0.02);
}

// Places are counted as they are visited, because a walk that met none would otherwise pass
// without checking anything.
TEST(FairDrops, EachClockPlaceShowsItsNumberFaintlyBelowTheNumberThatGoesThere) {
    zb::test::World w;
    ASSERT_TRUE(w.load("FixClock"));
    int places = 0;
    w.engine().forEachObject([&](zb::Object& o) {
        auto* place = o.get<Surface_Generic>();
        if (!place) return;
        ++places;
        zb::Object* hint = o.child("Hint");
        // Inside a lambda a failed ASSERT leaves only that call, so the walk goes on to the next
        // place. It also guards the use of hint below.
        ASSERT_TRUE(hint) << o.path();
        EXPECT_EQ(hint->get<zb::Label>()->text(), place->id) << o.path();
    });
    EXPECT_EQ(places, 12);
}

// Each number is dropped on nothing, so it is never placed on the clock. Exactly one clip may come
// from Narration, the number itself; the 3 s at the end of a pass separates it from the next.
TEST(FairDrops, AClockNumberSaysItselfWhenPickedUp) {
    zb::test::World w;
    ASSERT_TRUE(w.load("FixClock"));
    w.advance(6);
    for (const char* n : {"7", "12", "1"}) {
        SCOPED_TRACE(n);
        w.clearEvents();
        zb::Object& number = w.get(std::string("Custom_Drag[id=") + n + "]");
        fair::dragTo(w, number, kNothing);
        auto said = zb::test::playsOn(w, "UI Root/GameController/Narration", false);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].clip, std::string("Lines/Numbers/") + n);
        w.advance(3);
    }
}

// Calls the match handler directly, so names can be tried that need not belong to a part in the
// scene. No time is run between the call and the check, so a name has to be played at once.
TEST(FairDrops, OnlyTheShapesTheClownKnowsAreNamed) {
    const struct {
        const char* id;
        bool named;
    } kShapes[] = {{"triangle", true}, {"circle", true}, {"oval", true},  {"rectangle", true},
                   {"square", true},   {"heart", true},  {"star", false}, {"nose", false}};
    zb::test::World w;
    ASSERT_TRUE(w.load("MakeClown"));
    auto* m = w.get("GameController").get<MakeClown_Manager>();
    for (auto& s : kShapes) {
        SCOPED_TRACE(s.id);
        w.clearEvents();
        w->callNamed(*m, "CorrectMatch", std::string(s.id));
        auto names = zb::test::oneShotsOn(w, "UI Root/GameController/Shapes");
        if (s.named) EXPECT_EQ(names, std::vector<std::string>{std::string("Lines/Misc/") + s.id});
        else EXPECT_TRUE(names.empty());
    }
}
