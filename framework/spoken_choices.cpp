/*
 * Reads a quiz's answers aloud as a routine that spreads over many frames. It waits out the
 * question, sorts its own copy of the choices, then enlarges, voices and restores them one after
 * another.
 */
#include "framework/spoken_choices.h"

#include <algorithm>

#include "framework/minigame.h"

namespace {

constexpr float kGrowth = 1.15f;   // an answer's size while it is spoken
constexpr double kBetween = 0.35;  // silence between two answers
constexpr float kSameRow = 40.0f;  // answers closer than this in height share a row

}  // namespace

void inReadingOrder(std::vector<SpokenChoice>& choices) {
    auto pos = [](const SpokenChoice& c) { return c.box ? c.box->worldPosition() : zb::Vec3{}; };
    std::stable_sort(choices.begin(), choices.end(), [&](const SpokenChoice& a, const SpokenChoice& b) {
        zb::Vec3 pa = pos(a), pb = pos(b);
        // A greater y comes first. Heights 200 and 170 differ by 30, so x decides their order; 200
        // and 100 differ by 100, so height does.
        if (std::abs(pa.y - pb.y) > kSameRow) return pa.y > pb.y;
        return pa.x < pb.x;
    });
}

zb::Routine sayChoices(zb::Weak<zb::AudioSource> question, zb::Weak<zb::AudioSource> voice,
                       std::vector<SpokenChoice> choices) {
    co_await zb::waitFrame();
    while (question && question->isPlaying()) co_await zb::waitFrame();
    inReadingOrder(choices);
    for (auto& c : choices) {
        zb::Object* box = c.box.get();
        if (!box || !box->isActiveInTree()) continue;
        const zb::Vec3 rest = box->localScale();
        box->setLocalScale(rest * kGrowth);
        co_await MiniGame::sayLine(voice, c.line);
        // Looked up again through the weak handle, since the button may have been destroyed while
        // its line was spoken.
        if (zb::Object* b = c.box.get()) b->setLocalScale(rest);
        co_await zb::waitSeconds(kBetween);
    }
}

void restChoices(const std::vector<SpokenChoice>& choices) {
    for (auto& c : choices)
        if (zb::Object* b = c.box.get()) b->setLocalScale({1, 1, 1});
}
