#include "minigames/rotation/alphabet_balloon_manager.h"

#include "minigames/rotation/alphabet_balloon_balloon.h"
#include "framework/take_random.h"

void AlphabetBalloon_Manager::bind(zb::Binder<AlphabetBalloon_Manager>& b) {
    b.field("alphabetGos", &AlphabetBalloon_Manager::alphabetGos);
    b.field("alphabet", &AlphabetBalloon_Manager::alphabet);
    b.field("selectedLetters", &AlphabetBalloon_Manager::selectedLetters);
    b.field("targetLabel", &AlphabetBalloon_Manager::targetLabel);
    b.field("lastLetter", &AlphabetBalloon_Manager::lastLetter);
    b.field("score", &AlphabetBalloon_Manager::score);
    b.field("soundfx", &AlphabetBalloon_Manager::soundfx);
    b.field("narration", &AlphabetBalloon_Manager::narration);
    b.op("ScoredAPoint", &AlphabetBalloon_Manager::ScoredAPoint);
    // ScoredAPoint asks for this method by the same text, so the two strings must change together.
    b.op("PlayNarration", &AlphabetBalloon_Manager::PlayNarration);
}

void AlphabetBalloon_Manager::started() {
    hint().answerIs(&AlphabetBalloon_Balloon::id, [this] { return targetText(); });
    if (alphabetGos.size() < kTarget || alphabetGos.size() > 26)
        engine().log().error("AlphabetBalloon_Manager on '" + object()->path() + "' in scene '" + engine().sceneName() +
                             "': alphabetGos holds " + std::to_string(alphabetGos.size()) + " balloons; it needs 4 to 26");
    selectedLetters.clear();
    alphabet.clear();
    for (char c = 'a'; c <= 'z'; ++c) alphabet.emplace_back(1, c);
    for (auto& go : alphabetGos) {
        zb::Object* balloon = go.get();
        if (!balloon) continue;
        std::string letter = AssignLetter();
        if (letter.empty()) break;
        if (auto* label = balloon->getInChildren<zb::Label>()) label->setText(letter);
        if (auto* item = balloon->get<AlphabetBalloon_Balloon>()) item->id = letter;
        selectedLetters.push_back(letter);
    }
    showTarget(AssignTargetLetter());
}

std::string AlphabetBalloon_Manager::AssignLetter() {
    std::string letter;
    if (!takeRandom(engine().random(), alphabet, letter))
        engine().log().error("AlphabetBalloon_Manager: no letter left for another balloon");
    return letter;
}

std::string AlphabetBalloon_Manager::AssignTargetLetter() {
    std::string letter;
    if (!takeRandom(engine().random(), selectedLetters, letter))
        engine().log().error("AlphabetBalloon_Manager: no balloon left to ask for");
    return letter;
}

void AlphabetBalloon_Manager::CheckIfMatch(const std::string& id, zb::Object* go) {
    if (id != targetText()) {
        feedback().wrong();
        return;
    }
    ScoredAPoint();
    if (go) go->destroy();
}

void AlphabetBalloon_Manager::ScoredAPoint() {
    ++score;
    feedback().fireworks();
    if (auto* s = soundfx.get()) s->play();
    lastLetter = targetText();
    callLater("PlayNarration", 0.1f);
    if (score == kTarget) {
        feedback().win(0.5f);
        showTarget("");
        return;
    }
    feedback().point();
    showTarget(AssignTargetLetter());
}

void AlphabetBalloon_Manager::PlayNarration() { playOver(narration, "Lines/Alphabet/" + lastLetter); }

std::string AlphabetBalloon_Manager::targetText() const {
    auto* label = targetLabel.get();
    return label ? label->text() : std::string();
}

void AlphabetBalloon_Manager::showTarget(const std::string& letter) {
    if (auto* label = targetLabel.get()) label->setText(letter);
    feedback().asking(letter);
}
