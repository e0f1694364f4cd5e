/*
 * Awaits the first two clips but only starts the last, so the routine finishes without waiting for
 * that one.
 */
#include "framework/counting_task.h"

#include "framework/minigame.h"

std::string numberLine(int n) { return "Lines/Numbers/" + std::to_string(n); }

zb::Routine sayCountingTask(zb::Weak<zb::AudioSource> voice, CountingTask task, int number) {
    co_await MiniGame::sayLine(voice, task.before);
    co_await MiniGame::sayLine(voice, numberLine(number));
    if (auto* v = voice.get()) v->play(std::string(task.after));
}
