// The four number answers of the counting games: label 0 shows the answer and the other three
// show three different other numbers from 1 to 10; the buttons then swap places at random, so
// the answer can be on any of them.
#pragma once
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/random.h"
#include "platform/core/vec.h"
#include "platform/ui/label.h"

constexpr int kHighestAnswer = 10;

// Fills the labels from oneToTenList (refilled with 1..10 less the answer, what is drawn is
// removed), the answer on label 0.
void chooseAnswerNumbers(zb::Random& random, int winningNumber, std::vector<int>& oneToTenList,
                         const std::vector<zb::Weak<zb::Label>>& numberLabels);

// Moves the buttons to a random permutation of their world positions: positionsList holds the
// places not yet handed out, newObjectPosition the place drawn for each button. A missing
// button, or too few entries in newObjectPosition, leaves every button where it is (logged).
bool shuffleAnswerPlaces(zb::Engine& engine, const std::vector<zb::Weak<zb::Object>>& numberObjects,
                         std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition);
