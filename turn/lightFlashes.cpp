#include "turn/lightFlashes.h"

namespace kelvo {
namespace {

constexpr Duration fadeTime = 10ms;

void flashLight(Engine& engine, DisplayObject& light) {
    const Duration hold(engine.random.between(100, 300));
    // -1 turns the picture half round, and 0 makes a flash that shows nothing.
    const double scale = engine.random.between(-1, 3);
    engine.transitions.to(light, {.time = fadeTime, .alpha = 1, .scale = scale});
    engine.transitions.to(light, {.delay = hold, .time = fadeTime, .alpha = 0});
}

} // namespace

Timer startLightFlashes(Engine& engine, DisplayObject& light) {
    const Duration period(engine.random.between(2000, 7000));
    return engine.transitions.every(period, [&engine, &light] { flashLight(engine, light); });
}

} // namespace kelvo
