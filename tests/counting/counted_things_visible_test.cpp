// What a child counts stays in sight: the polar bear's seven teeth stand side by side at their
// rest sizes (the two big ones included), none covering another, whichever of them are lost.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/picture.h"
#include "tests/counting/counting_kit.h"

namespace {

TEST(PolarBear, NoToothCoversAnother) {
    auto w = counting::open("PolarBear", true, 1);
    struct Span {
        float left, right;
    };
    std::vector<Span> spans;
    for (int i = 1; i <= 7; ++i) {
        zb::Object* tooth = w->engine().findByPath("UI Root/Bear/tooth" + std::to_string(i));
        ASSERT_TRUE(tooth);
        const float half = tooth->get<zb::Picture>()->shownWidth() * std::abs(tooth->localScale().x) / 2;
        const float x = tooth->worldPosition().x;
        spans.push_back({x - half, x + half});
    }
    for (size_t i = 1; i < spans.size(); ++i)
        EXPECT_LE(spans[i - 1].right, spans[i].left) << "tooth " << i << " covers tooth " << i + 1;
}

}  // namespace
