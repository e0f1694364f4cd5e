// The answer shuffle of the number quizzes: label 0 shows the right answer and the others
// different wrong ones drawn from a range; then the answer objects are dealt the places they
// stand on in a random order, so the right one can be anywhere (the generic random order of
// drag items deals its places the same way). The lists the draws work through are the
// managers' own scene fields.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/vec.h"
#include "platform/ui/label.h"

// Fills `pool` with lo..hi less the answer; each label in turn takes a number drawn from it
// (what is drawn leaves the pool; labels past its end keep their text), but label 0 shows the
// answer. `show` turns a number into the label's text (default: its numeral).
void fillAnswerLabels(
    zb::Random& random, int answer, int lo, int hi, std::vector<int>& pool, const std::vector<zb::Weak<zb::Label>>& labels,
    const std::function<std::string(int)>& show = [](int n) { return std::to_string(n); });

// Fills `positionsList` with the objects' world positions in order and deals them out again:
// newObjectPosition[i] takes one drawn from what is left (which it leaves), so each is used
// once. False, logged under `who`, with nothing dealt, when newObjectPosition holds fewer
// entries than the objects or an object is missing. The objects do not move.
bool dealPlaces(zb::Engine& e, const std::string& who, const std::vector<zb::Weak<zb::Object>>& objects,
                std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition);

// dealPlaces, then each object moves to its dealt place (nothing moves when it fails).
bool shufflePlaces(zb::Engine& e, const std::string& who, const std::vector<zb::Weak<zb::Object>>& objects,
                   std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition);
