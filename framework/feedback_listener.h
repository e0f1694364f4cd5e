// What a game's feedback tells those who keep account of play (the parents' play record):
// each right or wrong answer, a point, a hint shown and the win, with the scene and what was
// asked. Games never call a listener themselves: the feedback seam tells them all.
#pragma once
#include <string>

enum class FeedbackKind { Right, Wrong, Point, Hint, Win };

struct FeedbackEvent {
    FeedbackKind kind = FeedbackKind::Right;
    std::string scene;  // the scene the game runs in
    std::string asked;  // what the child was asked for (a letter, number, colour or shape), or empty
};

class FeedbackListener {
public:
    virtual ~FeedbackListener() = default;
    virtual void heard(const FeedbackEvent& event) = 0;
};

// Listeners are told in the order they were added; one added twice is told once. A listener
// removes itself before it goes; one removed while the listeners are told is not told again.
void addFeedbackListener(FeedbackListener* listener);
void removeFeedbackListener(FeedbackListener* listener);
void tellFeedbackListeners(const FeedbackEvent& event);
