/*
 * Joins the parts that scenes use and gives each frame its order: timers and transitions, the
 * scene change, touches, frame listeners, sound.
 */
#include "engine/Engine.h"

#include <algorithm>

namespace kelvo {
namespace {

constexpr Duration longestFrame = 100ms;
constexpr double doubleResolutionScale = 2;

} // namespace

Engine::Engine(Host runsOn, const Display& display, std::uint64_t seed)
    : host(std::move(runsOn)), screen{display.contentArea, host.device.pixels}, random(seed), audio(host.mixer),
      touches(*root), alerts(screen.bounds(), display.alertFont, host.graphics, touches),
      scenes(screen.bounds()) {
    // Later members are drawn over earlier ones.
    root->insert({stage, overlay, alerts.view});
}

void Engine::advance(Duration elapsed) {
    elapsed = std::min(elapsed, longestFrame);
    // A scene that has asked to leave gets no more time, or its timers could undo its farewell.
    if (!scenes.isChangePending()) {
        timers.advance(elapsed);
        transitions.advance(elapsed);
    }
    scenes.advance(elapsed);
    touches.cancelUnexposed();
    frameListeners.advance(elapsed);
    // Comes last so that requests from any earlier step of the frame are included.
    audio.commit();
}

void Engine::draw() const {
    root->draw(host.graphics, {});
}

std::shared_ptr<const Texture> Engine::loadTexture(const std::string& file) {
    // The screen never changes, so a file gets the same resolution choice at every load.
    return textures.get(
        file, [&] { return host.graphics.loadTexture(file, screen.scale() >= doubleResolutionScale); });
}

} // namespace kelvo
