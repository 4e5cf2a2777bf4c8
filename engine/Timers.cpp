/*
 * Counts scheduled calls down frame by frame. The handle given to the caller owns the record and
 * the list here only watches it, so dropping the handle is enough to cancel. Entries that have
 * expired or finished are swept out at the end of each advance.
 */
#include "engine/Timers.h"

#include <algorithm>
#include <optional>

namespace kelvo {

struct Timer::Call {
    Timers::Callback callback;
    Duration remaining;
    std::optional<Duration> period;
    bool isOver = false;

    void advance(Duration elapsed) {
        remaining -= elapsed;
        if (isOver || remaining > 0ms) {
            return;
        }
        if (period) {
            // The overshoot is carried over, so the beat does not drift: with a period of 100 ms
            // and 30 ms left, a 50 ms frame leaves -20, hence 80 until the next call. After a very
            // long frame the 0 drops the missed calls.
            remaining = std::max<Duration>(remaining + *period, 0ms);
        } else {
            isOver = true;
        }
        callback();
    }

    static bool isGone(const std::weak_ptr<Call>& entry) {
        const auto call = entry.lock();
        return !call || call->isOver;
    }
};

bool Timer::isPending() const {
    return call && !call->isOver;
}

Timer Timers::after(Duration delay, Callback callback) {
    return schedule({.callback = std::move(callback), .remaining = delay});
}

Timer Timers::every(Duration period, Callback callback) {
    return schedule({.callback = std::move(callback), .remaining = period, .period = period});
}

Timer Timers::schedule(Timer::Call call) {
    Timer timer;
    timer.call = std::make_shared<Timer::Call>(std::move(call));
    calls.push_back(timer.call);
    return timer;
}

void Timers::cancelAll() {
    for (const auto& entry : calls) {
        if (const auto call = entry.lock()) {
            call->isOver = true;
        }
    }
}

void Timers::advance(Duration elapsed) {
    // A copy, so that timers which a callback starts wait for the next frame.
    for (const auto& entry : std::vector(calls)) {
        // The lock keeps the record and its callback alive while it runs, even if the callback
        // drops its own timer.
        if (const auto call = entry.lock()) {
            call->advance(elapsed);
        }
    }
    std::erase_if(calls, Timer::Call::isGone);
}

std::size_t Timers::pendingCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(calls, std::not_fn(Timer::Call::isGone)));
}

} // namespace kelvo
