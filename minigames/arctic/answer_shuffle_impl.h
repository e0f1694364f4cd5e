// The template part of answer_shuffle.h.
#pragma once
#include <string>

#include "framework/take_random.h"
#include "platform/ui/label.h"

// Label 0 also gets a drawn number, which the answer then replaces: for answer 4 and draws 7, 2,
// 9, 1 the labels show 4, 2, 9, 1.
template <class Labels, class Words>
void fillAnswerLabels(zb::Engine& e, int answer, std::vector<int>& oneToTenList, Labels& labels, Words words) {
    oneToTenList.clear();
    for (int n = 1; n <= 10; ++n)
        if (n != answer) oneToTenList.push_back(n);
    for (size_t i = 0; i < 4; ++i) {
        int n = 0;
        if (!takeRandom(e.random(), oneToTenList, n)) break;
        // The number is drawn even when its label is missing, so the other labels' draws do not
        // shift.
        if (i < labels.size())
            if (auto* l = labels[i].get()) l->setText(words(n));
    }
    if (!labels.empty())
        if (auto* l = labels[0].get()) l->setText(words(answer));
}
