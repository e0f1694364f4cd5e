// The answer boards of the doctor pack's quizzes: number labels where label 0 holds the right
// answer and the others different wrong ones, and the shuffle that puts the answer objects on
// their scene places in a random order.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/ui/label.h"

// `pool` = lo..hi without the answer; each label takes a number drawn from the pool, then label
// 0 shows the answer. `show` turns a number into the label's text.
void fillAnswerLabels(zb::Random& random, std::vector<int>& pool, int lo, int hi, int answer,
                      const std::vector<zb::Weak<zb::Label>>& labels,
                      const std::function<std::string(int)>& show);

// The world positions of `objects` into `positionsList`, drawn one by one into
// `newObjectPosition`, and each object moved to its drawn position.
void shuffleAnswerObjects(zb::Random& random, const std::vector<zb::Weak<zb::Object>>& objects,
                          std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition);
