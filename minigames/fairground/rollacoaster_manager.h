// The roller coaster: four to ten children ride by, one at a time, each counted aloud by the
// number boxes; then the child taps how many rode among four numbers.
#pragma once
#include <vector>

#include "framework/count_along.h"
#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"
#include "platform/ui/label.h"

class Rollacoaster_Manager : public FairgroundGame, public CountAlongGame {
public:
    static void bind(zb::Binder<Rollacoaster_Manager>& b);

    zb::Weak<zb::AudioSource> narration;            // number lines (scene)
    int currentNumber = 0;                          // the child just revealed (set by the number boxes)
    int winningNumber = 0;                          // how many children ride
    std::vector<int> oneToTenList;                  // numbers still free for the labels
    std::vector<zb::Weak<zb::Label>> numberLabels;  // label 0 carries the answer (scene)
    zb::Weak<zb::Object> rootParent;                // parent of the children's group (scene)
    // The answer buttons swap places as in the haunted house, so the answer is not always on
    // the same button.
    std::vector<zb::Weak<zb::Object>> numberObjects;  // button i carries label i (scene)
    std::vector<zb::Vec3> positionsList;
    std::vector<zb::Vec3> newObjectPosition;  // (scene-sized)

    static constexpr int kFewest = 4, kMost = 10;
    static constexpr float kWinDelay = 0.8f;

    void created() override;
    void started() override;
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    // Says currentNumber.
    void Narration();

    // For the number boxes: the win stops their count; each revealed child is counted aloud.
    bool countingOver() const override { return feedback().won(); }
    void countRevealed(int n) override {
        currentNumber = n;
        Narration();
    }
};

// On the particle-positions template: where the number boxes set off each child's fireworks.
class Rollacoaster_Particles : public zb::Component, public CountAlongMarkers {
public:
    static void bind(zb::Binder<Rollacoaster_Particles>& b) { b.field("particles", &Rollacoaster_Particles::particles); }

    zb::Object* markerFor(std::size_t i) const override { return i < particles.size() ? particles[i].get() : nullptr; }

    std::vector<zb::Weak<zb::Object>> particles;  // one marker a child (template)
};
