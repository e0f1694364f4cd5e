// The waiting room: 1 to 9 kids sit on the chairs; the child counts them and taps the right
// number among four. The first right answer ends the game.
#pragma once
#include <vector>

#include "framework/minigame.h"
#include "platform/ui/label.h"

class Chair_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Chair_Manager>& b);
    static constexpr int kFewest = 1;  // kids shown: kFewest to kMost
    static constexpr int kMost = 9;

    // Fields, in declaration order.
    int winningNumber = 0;
    std::vector<zb::Weak<zb::Object>> kids;           // at least kMost, inactive in the scene
    std::vector<int> oneToTenList;                    // the numbers not yet drawn
    std::vector<zb::Weak<zb::Label>> numberLabels;    // 4 (scene); label 0 is the right one
    std::vector<zb::Weak<zb::Object>> numberObjects;  // the 4 answers (scene)
    std::vector<zb::Vec3> positionsList;
    std::vector<zb::Vec3> newObjectPosition;  // 4 (scene)

    void started() override;
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    void RandomizeObjectPositions();

    // True once the right answer was given.
    bool answered() const { return answered_; }

private:
    bool answered_ = false;  // the right answer was given: the game has ended
};
