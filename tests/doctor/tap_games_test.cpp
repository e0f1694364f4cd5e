// The quizzes, the stars and the sprays: the answer boards (label 0 right, the others different
// wrong numbers or times), the heart's flashes and beats, one ending however often the right
// answer is pressed, every star and spot counting once, red active from the start, a treated
// patient that no longer reacts, a coloured cast that counts once, and the cure sound that the
// two spray games name in two spellings sounding the same.
#include <gtest/gtest.h>

#include <set>

#include "minigames/doctor/chair_manager.h"
#include "minigames/doctor/dizzy_stars.h"
#include "minigames/doctor/dropper_manager.h"
#include "minigames/doctor/heart_beat.h"
#include "minigames/doctor/spot_manager.h"
#include "minigames/doctor/spray_cast_manager.h"
#include "minigames/doctor/spray_rack.h"
#include "minigames/doctor/what_time.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "tests/doctor/doctor_kit.h"

namespace {

using doctor::manager;
using doctor::World;

// The component pointer is used unchecked, so path must name the object that carries the Label
// itself; for an answer board that is its child called Label.
std::string text(World& w, const std::string& path) { return w.get(path).get<zb::Label>()->text(); }

// Boards are numbered from 1 but the result from 0: labels(w, "Answers", "Answer", 4) reads
// Answer1/Label to Answer4/Label, and element 0 is the text of Answer1.
std::vector<std::string> labels(World& w, const std::string& folder, const char* prefix, int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(text(w, "UI Root/" + folder + "/" + prefix + std::to_string(i) + "/Label"));
    return out;
}

// A world whose scene drew `want` for the number `draw` reads.
template <class Draw>
std::unique_ptr<World> sceneDrawing(const std::string& scene, int want, Draw draw) {
    // The number is drawn while the scene loads, so each try needs a fresh world with its own
    // seed. Seeds are tried in rising order and the first match wins; the bound of 399 tries ends
    // the search when no seed gives the wanted number.
    for (std::uint64_t seed = 1; seed < 400; ++seed) {
        zb::test::World::Options o;
        o.seed = seed;
        auto w = std::make_unique<World>(o);
        // The order of the two conditions matters: draw reads the scene's manager, which is there
        // only after a successful load. A failed load counts as a seed that did not match.
        if (w->load(scene) && draw(*w) == want) return w;
    }
    // Null means that no seed drew the number, so callers assert on the pointer before they use
    // it.
    return nullptr;
}

}  // namespace

TEST(DoctorQuizzes, TheRightAnswerIsOnTheFirstBoardAmongDifferentWrongOnes) {
    struct Case {
        const char* scene;
        const char* folder;
        const char* prefix;
        int answers;
        // A function instead of a fixed text, because the right answer differs with the seed and
        // can be read only from the loaded world.
        std::function<std::string(World&)> right;
    };
    const Case cases[] = {
        {"Chair", "Answers", "Answer", 4, [](World& w) { return std::to_string(manager<Chair_Manager>(w).winningNumber); }},
        {"HeartBeat", "Answers", "Answer", 4,
         [](World& w) { return std::to_string(manager<HeartBeat>(w).numberOfFlashesRequired); }},
        {"DoctorWhatTime", "Choices", "Choice", 3,
         [](World& w) { return WhatTime::ConvertNumberToTime(manager<WhatTime>(w).winningTime); }},
    };
    // Three scenes times five seeds give fifteen worlds, so the boards are judged on several draws
    // and not on one lucky set of numbers.
    for (const Case& c : cases)
        for (std::uint64_t seed : {1, 2, 3, 4, 5}) {
            SCOPED_TRACE(std::string(c.scene) + " seed " + std::to_string(seed));
            zb::test::World::Options o;
            o.seed = seed;
            World w(o);
            ASSERT_TRUE(w.load(c.scene));
            auto shown = labels(w, c.folder, c.prefix, c.answers);
            EXPECT_EQ(shown[0], c.right(w));
            // The set drops duplicates: four boards reading 3, 5, 5 and 7 would leave three
            // entries against the four expected.
            EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), static_cast<size_t>(c.answers))
                << "all different";
        }
}

TEST(DoctorQuizzes, TheRightAnswerEndsTheGameOnceAndNothingAfterIsWrong) {
    struct Case {
        const char* scene;
        const char* right;
        const char* wrong;
    };
    const Case cases[] = {
        {"Chair", "UI Root/Answers/Answer1", "UI Root/Answers/Answer2"},
        {"HeartBeat", "UI Root/Answers/Answer1", "UI Root/Answers/Answer3"},
        {"DoctorWhatTime", "UI Root/Choices/Choice1", "UI Root/Choices/Choice2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        World w;
        ASSERT_TRUE(w.load(c.scene));
        // Lets the spoken instruction pass before the first answer; the wait after it covers a
        // voice that is still talking, which could keep the try-again line from being heard and
        // counted.
        w.advance(6);
        doctor::waitForQuietVoice(w);
        // From here on the event log holds only what the taps below cause, which the counts at the
        // end rely on.
        w.clearEvents();
        w.tap(c.wrong);
        w.advance(0.2);
        EXPECT_EQ(doctor::tryAgains(w), 1);
        // The try-again line has to finish first, so that the right answer is given in silence
        // like the wrong one before it.
        doctor::waitForQuietVoice(w);
        // The second and third press come after the game has already been won and must not
        // complete it again.
        for (int i = 0; i < 3; ++i) {
            w.tap(c.right);
            w.advance(0.3);
        }
        // A wrong board pressed after the win. The try-again count checked below stays at 1, the
        // one earned by the wrong tap before the win.
        w.tap(c.wrong);
        w.advance(1);
        EXPECT_EQ(zb::test::callTimes(w, "UserCompletedAMiniGame").size(), 1u) << "a game completes once";
        EXPECT_EQ(doctor::tryAgains(w), 1) << "after the end no answer is wrong";
    }
}

TEST(DoctorQuizzes, NineKidsOnTheChairsOfferNineAmongTheAnswers) {
    auto w = sceneDrawing("Chair", 9, [](World& w) { return manager<Chair_Manager>(w).winningNumber; });
    ASSERT_TRUE(w);
    int shown = 0;
    // The scene holds more or as many kid objects as it shows, so the active ones are counted
    // rather than the size of the list.
    for (auto& kid : manager<Chair_Manager>(*w).kids) shown += kid->isActive() ? 1 : 0;
    EXPECT_EQ(shown, 9);
    auto answers = labels(*w, "Answers", "Answer", 4);
    EXPECT_EQ(answers[0], "9");
}

TEST(DoctorQuizzes, TheHeartFlashesTwoSecondsApartEachFlashBeatingASecondLater) {
    World w;
    ASSERT_TRUE(w.load("HeartBeat"));
    auto& m = manager<HeartBeat>(w);
    // Replaces the number drawn at load before Start is pressed, so that the times below are known
    // whatever the seed gave.
    m.numberOfFlashesRequired = 3;
    auto* start = w.get("UI Root/Start").get<zb::Button>();
    w.clearEvents();
    w.tap("UI Root/Start");
    // Taken after the tap, so all times are measured from the press; the tolerance of 0.02 s
    // absorbs the frame in which a timed call lands.
    double t0 = w->now();
    EXPECT_FALSE(start->enabled()) << "start waits while the heart beats";
    // Long enough for the whole run: with three flashes the last beat falls 5 s after the press.
    w.advance(6);
    auto flashes = zb::test::callTimes(w, "FlashHeart");
    auto beats = zb::test::playsOn(w, "GameController/SoundFx", false);
    ASSERT_EQ(flashes.size(), 2u) << "the first flash comes with the press, two more by name";
    EXPECT_NEAR(flashes[0] - t0, 2, 0.02);
    EXPECT_NEAR(flashes[1] - t0, 4, 0.02);
    ASSERT_EQ(beats.size(), 3u);
    // Flashes at 0, 2 and 4 s, each followed by its beat one second later, give beats at 1, 3 and
    // 5 s, which is 1 + 2 * i.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(beats[static_cast<size_t>(i)].t - t0, 1 + 2 * i, 0.02);
    EXPECT_EQ(m.flashCounter, 3);
    EXPECT_TRUE(start->enabled()) << "start again after the third flash";
}

TEST(DoctorQuizzes, TimesReadAsWords) {
    // Both 0 and 11 read as eleven, so the conversion accepts either number for that hour.
    const std::pair<int, const char*> cases[] = {
        {1, "One O'Clock"}, {7, "Seven O'Clock"}, {10, "Ten O'Clock"}, {11, "Eleven O'Clock"}, {0, "Eleven O'Clock"}};
    for (auto& [n, words] : cases) EXPECT_EQ(WhatTime::ConvertNumberToTime(n), words) << n;
    // Eleven is looked for in a real scene as well, to check that the clock's picture and the
    // first choice agree on the hour.
    auto w = sceneDrawing("DoctorWhatTime", 11, [](World& w) { return manager<WhatTime>(w).winningTime; });
    ASSERT_TRUE(w);
    EXPECT_EQ(w->get("UI Root/Clock").get<zb::Picture>()->textureName(), "Games/Clocks/11");
    EXPECT_EQ(labels(*w, "Choices", "Choice", 3)[0], "Eleven O'Clock");
}

TEST(DoctorStars, EachStarCountsOnce) {
    World w;
    ASSERT_TRUE(w.load("DizzyStars"));
    auto& m = manager<DizzyStars>(w);
    EXPECT_EQ(text(w, "UI Root/GameMessage"), "Help the dizzy patient TAP " + std::to_string(m.winningNumber) + " STARS");
    // Kept before the tap, because the star is gone afterwards and its place could no longer be
    // asked for.
    zb::Vec3 first = w.get("UI Root/Stars/Star1").worldPosition();
    w.tap("UI Root/Stars/Star1");
    w.advance(0.1);
    EXPECT_EQ(w.find("UI Root/Stars/Star1"), nullptr);
    // Taps the bare place instead of a path, since the path no longer leads to an object.
    w.tapAt(first);
    w.advance(0.1);
    EXPECT_EQ(m.score, 1) << "a tapped star is gone and cannot count again";
    EXPECT_EQ(w.get("UI Root/Patient").get<zb::Picture>()->textureName(), "Games/Doctor/dizzy");
    // Starts at star 2, as star 1 is used up. The score ends the loop and not k: with a winning
    // number of 5, stars 2 to 5 are tapped.
    for (int k = 2; m.score < m.winningNumber; ++k) {
        w.tap("UI Root/Stars/Star" + std::to_string(k));
        w.advance(0.1);
    }
    EXPECT_EQ(w.get("UI Root/Patient").get<zb::Picture>()->textureName(), DizzyStars::kWell)
        << "the patient is well once the stars asked for are tapped";
}

TEST(DoctorSprays, RedIsActiveFromTheStartAndTheSprayPressedStandsForward) {
    struct Case {
        const char* scene;
        // Expected places come from the layout the game itself uses, so moving the rack does not
        // call for new numbers here.
        const SprayRackLayout* rack;
        const char* firstRedTarget;
    };
    const Case cases[] = {{"Dropper", &kPatientRack, "UI Root/Patients/Girl_1"},
                          {"Spot", &kPatientRack, "UI Root/Spots/Spot1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        World w;
        ASSERT_TRUE(w.load(c.scene));
        // Red stands in the first column and blue in the fourth. Only the height tells the active
        // spray from a resting one, selectedY against restY.
        EXPECT_EQ(w.get("UI Root/Rack/RedSpray").localPosition(), (zb::Vec3{c.rack->x[0], c.rack->selectedY, 0}));
        EXPECT_EQ(w.get("UI Root/Rack/BlueSpray").localPosition(), (zb::Vec3{c.rack->x[3], c.rack->restY, 0}));
        w.tap(c.firstRedTarget);
        w.advance(0.1);
        // The std::string makes this a comparison of texts; two plain character pointers would be
        // compared by address.
        int score = c.scene == std::string("Dropper") ? manager<Dropper_Manager>(w).score : manager<Spot_Manager>(w).score;
        EXPECT_EQ(score, 1) << "the first red target counts without touching the rack";
        w.tap("UI Root/Rack/BlueSpray");
        // Pressing blue must also send red back, so both heights are checked; the columns stay as
        // they were.
        EXPECT_EQ(w.get("UI Root/Rack/RedSpray").localPosition(), (zb::Vec3{c.rack->x[0], c.rack->restY, 0}));
        EXPECT_EQ(w.get("UI Root/Rack/BlueSpray").localPosition(), (zb::Vec3{c.rack->x[3], c.rack->selectedY, 0}));
    }
}

TEST(DoctorSprays, WrongColoursAreWrongAndATreatedPatientNoLongerReacts) {
    World w;
    ASSERT_TRUE(w.load("Dropper"));
    auto& m = manager<Dropper_Manager>(w);
    w.advance(6);
    doctor::waitForQuietVoice(w);
    w.clearEvents();
    w.tap("UI Root/Patients/Boy_2");  // needs green; red is active
    w.advance(0.2);
    EXPECT_EQ(m.score, 0);
    EXPECT_EQ(doctor::tryAgains(w), 1);
    doctor::waitForQuietVoice(w);
    w.tap("UI Root/Rack/GreenSpray");
    w.tap("UI Root/Patients/Boy_2");
    EXPECT_EQ(m.score, 1);
    EXPECT_EQ(w.get("UI Root/Patients/Boy_2").get<zb::Picture>()->textureName(), "Patients/Boy_2_happy");
    // Just past the two seconds of the hop, so the tween is caught soon after it should have
    // stopped.
    w.advance(2.1);
    EXPECT_FALSE(w.get("UI Root/Patients/Boy_2").get<zb::PositionTween>()->enabled()) << "the hop stops after 2 s";
    // Green is still the active spray, so this is the matching colour on a patient already
    // treated. Neither count may move: the score stays 1 and the single try-again is the one from
    // red.
    w.tap("UI Root/Patients/Boy_2");
    w.advance(0.2);
    EXPECT_EQ(m.score, 1) << "a treated patient counts once";
    EXPECT_EQ(doctor::tryAgains(w), 1);
}

TEST(DoctorSprays, OnlyTheEleventhSpotCuresThePatient) {
    World w;
    ASSERT_TRUE(w.load("Spot"));
    auto& m = manager<Spot_Manager>(w);
    std::set<std::string> colours;
    int spots = 0;
    // Counts upwards until a number is missing, so a gap in the numbering would end the count
    // early and show as fewer than eleven spots.
    for (int i = 1; w.find("UI Root/Spots/Spot" + std::to_string(i)); ++i, ++spots)
        colours.insert(w.get("UI Root/Spots/Spot" + std::to_string(i)).get<SpotObject>()->thisColor);
    EXPECT_EQ(spots, 11);
    EXPECT_EQ(colours, (std::set<std::string>{"red", "green", "yellow", "blue"}));
    w.clearEvents();
    for (int i = 1; i <= 11; ++i) {
        std::string spot = "UI Root/Spots/Spot" + std::to_string(i);
        // Read before the tap, because the spot disappears with it. Spots hold their colour in
        // lower case while the rack's names begin with a capital: "red" becomes "Red" and then
        // "RedSpray".
        std::string c = w.get(spot).get<SpotObject>()->thisColor;
        c[0] = static_cast<char>(std::toupper(c[0]));
        w.tap("UI Root/Rack/" + c + "Spray");
        // Stands before the tap on the spot, so in the last round it proves that ten sprayed spots
        // have not yet completed the game.
        EXPECT_EQ(zb::test::callTimes(w, "UserCompletedAMiniGame").size(), 0u);
        w.tap(spot);
        w.advance(0.05);
        EXPECT_EQ(w.find(spot), nullptr) << "a sprayed spot disappears";
    }
    EXPECT_EQ(m.score, 11);
    EXPECT_EQ(w.get("UI Root/Patient").get<zb::Picture>()->textureName(), "Patients/boy_1_full_happy");
    EXPECT_EQ(zb::test::callTimes(w, "UserCompletedAMiniGame").size(), 1u);
}

TEST(DoctorSprays, EachCastAsksForItsOwnColourAndCountsOnce) {
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        zb::test::World::Options o;
        o.seed = seed;
        World w(o);
        ASSERT_TRUE(w.load("SprayCast"));
        auto& m = manager<SprayCast_Manager>(w);
        // Collects the word on each cast; four casts fill a set of four only when no colour is
        // asked for twice.
        std::set<std::string> asked;
        for (int k = 0; k < 4; ++k) {
            std::string shown = text(w, "UI Root/Casts/Cast" + std::to_string(k) + "/Label");
            // The index into winningColors is also the number in the cast's name, and the taps
            // below depend on that pairing.
            EXPECT_EQ(shown, m.winningColors[static_cast<size_t>(k)]);
            EXPECT_EQ(w.get("UI Root/Casts/Cast" + std::to_string(k) + "/Label/Swatch").get<zb::Picture>()->textureName(),
                      "Games/SprayCast/swatch_" + shown)
                << "a splash of the colour beside its word";
            asked.insert(shown);
        }
        EXPECT_EQ(asked, (std::set<std::string>{"Red", "Green", "Yellow", "Blue"})) << "each colour asked once";
        EXPECT_EQ(m.activeColor, "Red");

        w.advance(6);
        doctor::waitForQuietVoice(w);
        w.clearEvents();
        std::string colour = m.winningColors[0];
        // These colours already begin with a capital, so the word fits the spray's name as it
        // stands, unlike the lower-case colours of the spots.
        w.tap("UI Root/Rack/" + colour + "Spray");
        // The first tap colours the cast; the other two hit it again with the same spray and must
        // leave score, try-agains and sounds alone.
        for (int i = 0; i < 3; ++i) {
            w.tap("UI Root/Casts/Cast0");
            w.advance(0.3);
        }
        EXPECT_EQ(m.score, 1) << "a coloured cast counts once";
        EXPECT_EQ(w.get("UI Root/Casts/Cast0").get<zb::Picture>()->textureName(), "Games/SprayCast/arm_" + colour);
        EXPECT_EQ(doctor::tryAgains(w), 0) << "pressing a finished cast is no wrong answer";
        EXPECT_EQ(w.count("play", "source", "GameController/SoundFx"), 1);
        for (int k = 1; k < 4; ++k) {
            w.tap("UI Root/Rack/" + m.winningColors[static_cast<size_t>(k)] + "Spray");
            w.tap("UI Root/Casts/Cast" + std::to_string(k));
        }
        EXPECT_EQ(m.score, 4);
        auto played = zb::test::playsOn(w, "GameController/SoundFx", false);
        EXPECT_EQ(played.back().clip, "SoundFx/cure");
        // Leaves room for the pause of one second between the last cast and the completion call.
        w.advance(1.5);
        EXPECT_EQ(zb::test::callTimes(w, "UserCompletedAMiniGame").size(), 1u);
    }
}

TEST(DoctorSprays, BothSpellingsOfTheCureSoundAreOneRecording) {
    World w;
    auto& res = w->resources();
    ASSERT_TRUE(res.hasClip("SoundFx/Cure"));
    ASSERT_TRUE(res.hasClip("SoundFx/cure"));
    auto upper = res.clip("SoundFx/Cure"), lower = res.clip("SoundFx/cure");
    ASSERT_TRUE(upper && lower);
    // Rules out two empty recordings, whose equal lengths would otherwise satisfy the comparison
    // below.
    EXPECT_GT(upper->length, 0);
    EXPECT_DOUBLE_EQ(upper->length, lower->length) << "where two names differ only in case one may stand for both";
}
