// The answer shuffle of the arctic quizzes and igloos: the world positions of a set of objects
// are dealt out again at random, each position once, through the managers' own working lists.
#pragma once
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

// Fills positionsList with the objects' world positions in order and deals them into
// newObjectPosition[i] (a uniform draw over what is left, removed by value). False, with an
// error in the log and nothing dealt, when newObjectPosition is shorter than the objects or an
// object is missing. The objects are not moved.
bool dealPositions(zb::Engine& e, const std::vector<zb::Weak<zb::Object>>& objects,
                   std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition);

// dealPositions, then each object moves to its dealt position.
void shuffleAnswers(zb::Engine& e, const std::vector<zb::Weak<zb::Object>>& objects,
                    std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition);

// The four answer labels of a quiz: oneToTenList is 1 to 10 without the answer, label i shows
// the i-th number drawn from it, then label 0 shows the answer. `words` turns a number into
// the text shown.
template <class Labels, class Words>
void fillAnswerLabels(zb::Engine& e, int answer, std::vector<int>& oneToTenList, Labels& labels, Words words);
#include "minigames/arctic/answer_shuffle_impl.h"
