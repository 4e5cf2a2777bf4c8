/*
 * Runs the cycle from drag to spin to card and back by hanging a touch handler on the bottle and
 * chaining timers and transitions. A release starts the spin, its completion starts a pause, the
 * pause ends in a draw, and OK hides the cards and arms the bottle again. The current state is not
 * stored but read from the handler, the drag flag, the draw timer and the touch blocker's place,
 * so changing one of these can change the state too.
 */
#include "turn/Turn.h"

namespace kelvo {
namespace {

/// At full speed; the three stages stretch it to about 8.5 s.
constexpr Duration spinTime = 3000ms;
// The release point alone sets how far the bottle turns: x = 520 gives 2080 degrees and x = 0
// none, both in the same time.
constexpr double degreesPerUnitOfX = 4;
constexpr Duration pauseBeforeDraw = 1020ms;
constexpr Duration showTime = 200ms;
constexpr Duration hideTime = 100ms;

struct PromptStep {
    Duration delay;
    double scale;
};

constexpr auto promptPulse =
    std::to_array<PromptStep>({{200ms, 1.1}, {300ms, 1.1}, {400ms, 1}, {500ms, 1.1}, {600ms, 1}});

Scale dialogScaleOn(DeviceClass deviceClass) {
    switch (deviceClass) {
    case DeviceClass::IPAD: return {1.2, 1.1};
    case DeviceClass::TALL_IPHONE: return {1, 1.1};
    case DeviceClass::LONG_SCREEN:
    case DeviceClass::STANDARD: break;
    }
    return 1;
}

} // namespace

Turn::Turn(Engine& gameEngine, Table sceneTable, DrawRanges ranges, DeviceClass deviceClass)
    : engine(gameEngine), table(std::move(sceneTable)), drawRanges(ranges),
      dialogScale(dialogScaleOn(deviceClass)) {
    arm();
}

TurnState Turn::state() const {
    if (table.bottle.onTouch) {
        return table.bottle.isFocus ? TurnState::DRAGGING : TurnState::ARMED;
    }
    // The blocker is parked during this pause as well, so the timer has to be asked first, or
    // WAITING would read as SPINNING.
    if (tZ.isPending()) {
        return TurnState::WAITING;
    }
    return table.touchBlocker.position() == parkingPlace ? TurnState::SPINNING : TurnState::CARD;
}

void Turn::arm() {
    table.bottle.onTouch = [this](const TouchEvent& event) { return onBottleTouch(event); };
}

bool Turn::onBottleTouch(const TouchEvent& event) {
    Bottle& bottle = table.bottle;
    if (event.phase == TouchPhase::Begin) {
        engine.touches.capture(event.id, bottle);
        bottle.beginDrag(event.point);
    } else if (event.phase == TouchPhase::Move && bottle.isFocus) {
        bottle.dragTo(event.point);
    } else if (event.phase == TouchPhase::End && bottle.isFocus) {
        spin(event);
    }
    return true;
}

void Turn::spin(const TouchEvent& release) {
    if (table.animatedWheel != nullptr) {
        table.animatedWheel->play();
    }
    disarm();
    engine.transitions.to(table.bottle,
                          {.time = spinTime,
                           .rotation = table.bottle.rotation + degreesPerUnitOfX * release.point.x,
                           .onComplete = [this] { onSpinComplete(); }});
    // Of the 3000 ms, 1000 pass at full speed, 1020 / 1.8 = 567 in the first stage and 1000 / 3 =
    // 333 in the second. The remaining 1100 take 1100 * 5 = 5500 ms, so the bottle rests after
    // 3020 + 5500 = 8520 ms.
    tl = slowDownAfter(1000ms, 1.8);
    tM = slowDownAfter(2020ms, 3);
    tN = slowDownAfter(3020ms, 5);
    engine.touches.releaseCapture(release.id);
    table.bottle.isFocus = false;
}

Timer Turn::slowDownAfter(Duration delay, double factor) {
    return engine.timers.after(delay, [this, factor] { changeSpeed(factor); });
}

void Turn::changeSpeed(double factor) {
    engine.transitions.pauseAllTransitions();
    engine.transitions.setSpeedFactor(factor);
    engine.transitions.resumeAllTransitions();
}

void Turn::onSpinComplete() {
    tZ = engine.timers.after(pauseBeforeDraw, [this] { showRandomTask(); });
    changeSpeed(1);
    if (table.animatedWheel != nullptr) {
        table.animatedWheel->pause();
    }
}

void Turn::showRandomTask() {
    // Without a second set no coin is tossed. With sets of 1 to 10 and 11 to 40, a given card of
    // the first has odds of 1 in 20, one of the second 1 in 60.
    if (!drawRanges.set2 || engine.random.between(1, 2) == 1) {
        tasksSet1();
    } else {
        tasksSet2();
    }
}

void Turn::showCardFrom(CardRange range) {
    const int number = engine.random.between(range.first, range.last);
    show(table.okButton, 1);
    show(table.dialog, dialogScale);
    show(card(number), 1);
    engine.audio.play(table.ding);
    // Leaving the parking place is also what makes state() report CARD.
    table.touchBlocker.moveTo(engine.screen.centre());
}

void Turn::show(DisplayObject& object, Scale scale) {
    engine.transitions.to(object, {.time = showTime, .alpha = 1, .scale = scale});
}

void Turn::onOkRelease() {
    // OK still answers while it fades, and by then another finger may have spun the bottle.
    if (state() == TurnState::SPINNING) {
        return;
    }
    engine.audio.play(table.click);
    table.touchBlocker.moveTo(parkingPlace);
    // Every card is hidden, so the turn need not remember which one it showed.
    backAnim();
    backAnim2();
    // The bottle can be dragged again at once, while the card still takes 100 ms to fade.
    arm();
}

void Turn::backAnim() {
    hide(drawRanges.set1);
}

void Turn::backAnim2() {
    if (drawRanges.set2) {
        hide(*drawRanges.set2);
    }
    hide(table.okButton);
    hide(table.dialog);
    for (const auto& step : promptPulse) {
        engine.transitions.to(table.promptLabel, {.delay = step.delay, .time = 50ms, .scale = step.scale});
    }
}

void Turn::hide(CardRange range) {
    for (int number = range.first; number <= range.last; ++number) {
        hide(card(number));
    }
}

void Turn::hide(DisplayObject& object) {
    engine.transitions.to(object, {.time = hideTime, .alpha = 0, .scale = 0.01});
}

DisplayObject& Turn::card(int number) const {
    return *table.cardGroup.members().at(static_cast<std::size_t>(number - 1));
}

} // namespace kelvo
