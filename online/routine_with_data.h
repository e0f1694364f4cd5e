// A waiting routine that produces a value: the wrapped routine writes its latest value into
// `result`; the caller waits on `routine` (which runs the wrapped routine to its end, waits
// for downloads included) and then reads `result`.
//
//   RoutineWithData<bool> icon([&](auto out) { return downloadImage(i, out); });
//   co_await icon.routine;
//   if (!*icon.result) ...
#pragma once
#include <memory>
#include <utility>

#include "platform/core/routine.h"

template <class T>
struct RoutineWithData {
    std::shared_ptr<T> result = std::make_shared<T>();  // the last value produced
    zb::Routine routine;                                // the wrapped routine; await it

    template <class Target>
    explicit RoutineWithData(Target&& target) : routine(std::forward<Target>(target)(result)) {}
};
