#pragma once

#include "engine/Time.h"

#include <functional>
#include <memory>
#include <vector>

namespace kelvo {

/// Owns a scheduled call. Destroying or overwriting it cancels the call, so a callback cannot outlive
/// the object that holds its timer.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&&) noexcept = default;

    void cancel() { call.reset(); }
    bool isPending() const;

private:
    friend class Timers;
    struct Call;

    std::shared_ptr<Call> call;
};

/// Runs scheduled calls as time passes. A callback may start and cancel any timer, its own included.
class Timers {
public:
    using Callback = std::function<void()>;

    Timer after(Duration delay, Callback callback);
    /// Calls at most once in a frame, so a period of zero means every frame.
    Timer every(Duration period, Callback callback);
    void cancelAll();

    void advance(Duration elapsed);
    std::size_t pendingCount() const;

private:
    Timer schedule(Timer::Call call);

    std::vector<std::weak_ptr<Timer::Call>> calls;
};

} // namespace kelvo
