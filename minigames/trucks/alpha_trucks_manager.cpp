/*
 * Asks for one letter at a time and says it when the other voices are quiet. SetRanLetter draws
 * the letter, gives its id to the drop surface and starts SayAskedLetter; CorrectMatch counts a
 * load and asks again until the third. step watches the speaker's instruction and restarts the
 * spoken letter when that begins. sayingLetter_ holds the latest of these routines, and it is
 * stopped before another is started.
 */
#include "minigames/trucks/alpha_trucks_manager.h"

#include <cctype>

#include "platform/core/engine.h"
#include "shell/scene_components.h"

namespace {

const char* const kEasyLetters[] = {"A", "B", "C", "D", "E", "F"};
const char* const kNormalExtra[] = {"G", "H"};

std::string lowerCase(std::string s) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void show(const zb::Weak<zb::Picture>& tick) {
    if (auto* t = tick.get()) t->setEnabled(true);
}

}  // namespace

void AlphaTrucks_Manager::bind(zb::Binder<AlphaTrucks_Manager>& b) {
    b.field("volcanoSurface", &AlphaTrucks_Manager::volcanoSurface);
    b.field("letters", &AlphaTrucks_Manager::letters);
    b.field("letterDisplay", &AlphaTrucks_Manager::letterDisplay);
    b.field("tick1", &AlphaTrucks_Manager::tick1);
    b.field("tick2", &AlphaTrucks_Manager::tick2);
    b.field("tick3", &AlphaTrucks_Manager::tick3);
    b.field("score", &AlphaTrucks_Manager::score);
    TwoLevelGame::bindLevel(b);
    b.field("narration", &AlphaTrucks_Manager::narration);
    b.op("SetRanLetter", &AlphaTrucks_Manager::SetRanLetter);
    b.op("CorrectMatch", &AlphaTrucks_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &AlphaTrucks_Manager::AudioWhenDragged);
}

void AlphaTrucks_Manager::started() {
    letters.assign(std::begin(kEasyLetters), std::end(kEasyLetters));
    if (levelNormal) letters.insert(letters.end(), std::begin(kNormalExtra), std::end(kNormalExtra));
    SetRanLetter();
}

void AlphaTrucks_Manager::SetRanLetter() {
    // A game draws once at the start and once after each of the first two loads, three in all, so
    // even the six easy letters do not run out that way.
    if (letters.empty()) {
        engine().log().error("AlphaTrucks_Manager: no letter left to ask");
        return;
    }
    const int i = engine().random().range(0, static_cast<int>(letters.size()));
    const std::string letter = letters[static_cast<size_t>(i)];
    if (auto* label = letterDisplay.get()) label->setText(letter);
    // The label shows upper case, while the surface id and the clip name use lower case: "C" on
    // the sign is "c" here.
    if (auto* surface = volcanoSurface.get()) surface->id = lowerCase(letter);
    letters.erase(letters.begin() + i);
    asked_ = lowerCase(letter);
    feedback().asking(asked_);
    stopRoutine(sayingLetter_);  // a newer letter replaces one still waiting to be said
    // The 0.6 seconds outlast the 0.5 of kPraiseDelay, so after a load the praise is due before
    // the routine first asks voiceBusy.
    sayingLetter_ = startRoutine(SayAskedLetter(firstAsk_ ? 0.3 : 0.6));
    firstAsk_ = false;
}

zb::AudioSource* AlphaTrucks_Manager::instruction() {
    zb::Object* speaker = engine().findTagged("speaker");
    auto* s = speaker ? speaker->get<Speaker_UserMessage>() : nullptr;
    // A missing tagged object, component or source ends in null, which both callers take as no
    // instruction playing.
    return s ? s->userMessage.get() : nullptr;
}

bool AlphaTrucks_Manager::voiceBusy() {
    if (feedback().speaking()) return true;
    auto* line = instruction();
    return line && line->isPlaying();
}

void AlphaTrucks_Manager::step(float) {
    auto* line = instruction();
    const bool playing = line && line->isPlaying();
    // Acts only on the step where the instruction goes from silent to playing. Without the
    // remembered flag, the routine would be restarted on every step while the line plays.
    if (playing && !instructionWasPlaying_ && !asked_.empty() && score < kTarget) {
        stopRoutine(sayingLetter_);
        sayingLetter_ = startRoutine(SayAskedLetter(0.3));
    }
    instructionWasPlaying_ = playing;
}

zb::Routine AlphaTrucks_Manager::SayAskedLetter(double after) {
    co_await zb::waitSeconds(after);
    while (voiceBusy()) co_await zb::waitSeconds(0.1);
    if (auto* voice = narration.get()) {
        voice->setClip("Lines/Alphabet/" + asked_);
        voice->play();
    }
}

void AlphaTrucks_Manager::CorrectMatch(const std::string&) {
    ++score;
    feedback().fireworks();
    feedback().chime();
    switch (score) {
        case 1:
            show(tick1);
            SetRanLetter();
            feedback().point(kPraiseDelay);
            break;
        case 2:
            show(tick2);
            SetRanLetter();
            feedback().point(kPraiseDelay);
            break;
        // No new letter is asked here, and step stops repeating the old one once score is 3.
        case kTarget:
            show(tick3);
            feedback().win(kWinDelay);
            break;
        default: break;  // drops past the target only count
    }
}

void AlphaTrucks_Manager::AudioWhenDragged(const std::string& id) { playOver(narration, "Lines/Alphabet/" + id); }
