#pragma once

#include "engine/Geometry.h"
#include "engine/Timers.h"

#include <optional>

namespace kelvo {

class DisplayObject;

/// A gradual change of an object. Properties that are left out are left alone.
struct Transition {
    Duration delay{};
    Duration time{};
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<Scale> scale;
    std::function<void()> onComplete;
};

/// Runs the game's transitions, with a sine ease-out, and its repeating timers.
///
/// A transition takes its start values when its delay ends, and at that moment takes its properties
/// over from the object's other transitions. Those still run out their time and call their completion.
/// A transition ends silently with its object.
class TransitionManager {
public:
    TransitionManager();
    ~TransitionManager();

    void to(DisplayObject& object, Transition transition);
    /// No completion is called.
    void cancelAllTransitions();
    void pauseAllTransitions() { paused = true; }
    void resumeAllTransitions() { paused = false; }

    /// Transitions and their delays advance at 1/factor of real time, the running ones included.
    void setSpeedFactor(double newFactor) { factor = newFactor; }
    double speedFactor() const { return factor; }

    /// Repeating timers keep real time, whatever the speed factor.
    Timer every(Duration period, Timers::Callback callback);
    void cancelAllTimers() { timers.cancelAll(); }

    /// Drops the records of what has finished, and leaves alone what still runs.
    void cleanUp();

    void advance(Duration elapsed);
    /// The transitions and timers on record.
    std::size_t recordCount() const;

private:
    struct Record;

    void start(Record& record, const DisplayObject& object);
    void advance(Record& record, Duration step);

    std::vector<std::shared_ptr<Record>> records;
    Timers timers;
    double factor = 1;
    bool paused = false;
};

} // namespace kelvo
