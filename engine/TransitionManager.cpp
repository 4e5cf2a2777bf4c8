/*
 * Turns each transition into a record with one track for each property it sets, and moves the
 * tracks on as frames pass. A record goes from Delayed through Running to Finished, and start
 * makes the step to Running. Starting takes the same properties away from the object's running
 * records, so two of them do not write one property. Finished records are skipped but stay on the
 * list until cleanUp drops them.
 */
#include "engine/TransitionManager.h"

#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvo {
namespace {

/// The way of one property.
struct Track {
    double DisplayObject::*property;
    double end;
    double start = 0;
};

std::vector<Track> tracksOf(const Transition& transition) {
    std::vector<Track> tracks;
    const auto add = [&](double DisplayObject::*property, std::optional<double> end) {
        if (end) {
            tracks.push_back({property, *end});
        }
    };
    add(&DisplayObject::x, transition.x);
    add(&DisplayObject::y, transition.y);
    add(&DisplayObject::rotation, transition.rotation);
    add(&DisplayObject::alpha, transition.alpha);
    if (transition.scale) {
        add(&DisplayObject::xScale, transition.scale->x);
        add(&DisplayObject::yScale, transition.scale->y);
    }
    return tracks;
}

// Fast at first and slow at the end: half of the time gives sin(π/4), about 0.71 of the way.
double easeOut(double progress) {
    return std::sin(progress * std::numbers::pi / 2);
}

} // namespace

struct TransitionManager::Record {
    enum class Stage { Delayed, Running, Finished };

    std::weak_ptr<DisplayObject> object;
    std::vector<Track> tracks;
    Duration time;
    Duration elapsed; ///< Negative during the delay.
    std::function<void()> onComplete;
    Stage stage = Stage::Delayed;
};

TransitionManager::TransitionManager() = default;
TransitionManager::~TransitionManager() = default;

void TransitionManager::to(DisplayObject& object, Transition transition) {
    records.push_back(std::make_shared<Record>(Record{.object = object.weak_from_this(),
                                                      .tracks = tracksOf(transition),
                                                      .time = transition.time,
                                                      .elapsed = -transition.delay,
                                                      .onComplete = std::move(transition.onComplete)}));
    // Without a delay the start values are those at the time of the call, not those of the next
    // frame.
    if (transition.delay <= 0ms) {
        start(*records.back(), object);
    }
}

void TransitionManager::start(Record& record, const DisplayObject& object) {
    const auto isTakenOver = [&](const Track& track) {
        return std::ranges::find(record.tracks, track.property, &Track::property) != record.tracks.end();
    };
    for (const auto& other : records) {
        if (other->stage == Record::Stage::Running && other->object.lock().get() == &object) {
            std::erase_if(other->tracks, isTakenOver);
        }
    }
    for (auto& track : record.tracks) {
        track.start = object.*track.property;
    }
    // Set only after the loop above, which would otherwise take this record for a rival and erase
    // its own tracks.
    record.stage = Record::Stage::Running;
}

void TransitionManager::cancelAllTransitions() {
    for (const auto& record : records) {
        // The properties stay at the values they have reached. The records are only marked, so
        // this can be called from a completion while advance is going through them.
        record->stage = Record::Stage::Finished;
    }
}

Timer TransitionManager::every(Duration period, Timers::Callback callback) {
    return timers.every(period, std::move(callback));
}

void TransitionManager::cleanUp() {
    // The timers drop their own records as they advance.
    std::erase_if(records, [](const auto& record) {
        return record->stage == Record::Stage::Finished || record->object.expired();
    });
}

void TransitionManager::advance(Duration elapsed) {
    // Comes before the check for a pause, which therefore holds up transitions but not timers.
    timers.advance(elapsed);
    if (paused) {
        return;
    }
    // A factor of 2 makes a 16 ms frame count as 8 ms, so transitions take twice as long.
    const Duration step = elapsed / factor;
    // A copy, because a completion may start transitions or clean up.
    for (const auto& record : std::vector(records)) {
        // Checked at each turn, because a completion earlier in the loop may have cancelled this
        // record.
        if (record->stage != Record::Stage::Finished) {
            advance(*record, step);
        }
    }
}

void TransitionManager::advance(Record& record, Duration step) {
    const auto object = record.object.lock();
    // A delay of 200 ms starts at -200, so a 250 ms step leads to 50: what is left over from the
    // delay already counts towards the change.
    record.elapsed += step;
    if (!object || record.elapsed < 0ms) {
        return;
    }
    if (record.stage == Record::Stage::Delayed) {
        start(record, *object);
    }
    // Completion is decided before the division, so a time of 0 jumps straight to the end, and a
    // share of exactly 1 lands on the end value without rounding.
    const bool isComplete = record.elapsed >= record.time;
    const double share = isComplete ? 1 : easeOut(record.elapsed / record.time);
    for (const auto& track : record.tracks) {
        (*object).*track.property = std::lerp(track.start, track.end, share);
    }
    if (isComplete) {
        record.stage = Record::Stage::Finished;
        if (record.onComplete) {
            record.onComplete();
        }
    }
}

std::size_t TransitionManager::recordCount() const {
    return records.size() + timers.pendingCount();
}

} // namespace kelvo
