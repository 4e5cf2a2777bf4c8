/*
 * Changes scenes in two steps. A request is only stored, with the touch shield laid over the view,
 * and the next advance builds the scene; a fade then takes further frames. The shield comes off
 * once neither a request nor a fade is left.
 */
#include "engine/SceneManager.h"

#include "engine/display/Rectangle.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kelvo {
namespace {

constexpr Duration fadeTime = 300ms;

} // namespace

SceneManager::SceneManager(const Rect& screenBounds) : shield(newTouchShield(screenBounds)) {}

void SceneManager::add(const std::string& sceneName, Factory factory) {
    factories[sceneName] = std::move(factory);
}

void SceneManager::changeScene(const std::string& sceneName, SceneEffect effect) {
    if (!factories.contains(sceneName)) {
        throw std::invalid_argument("there is no scene called " + sceneName);
    }
    request = {sceneName, effect};
    view->insert(shield);
}

void SceneManager::advance(Duration elapsed) {
    if (request) {
        // Taken first, because the new scene may ask for the next one while it is built.
        enter(*std::exchange(request, std::nullopt));
    } else if (fadingOut) {
        fade(elapsed);
    }
    if (!request && !fadingOut) {
        shield->removeSelf();
    }
}

void SceneManager::enter(const Request& next) {
    if (current) {
        current->clean();
        current->sceneGroup->alpha = 1;
    }
    // This also destroys a scene that was still fading out from an earlier change, so at most two
    // are held at once. Without a fade, the old scene is gone before the new one is built.
    fadingOut = std::move(current);
    if (next.effect == SceneEffect::None) {
        fadingOut.reset();
    }

    name = next.name;
    current = factories.at(name)();
    view->insert({current->sceneGroup, shield});
    if (fadingOut) {
        fadeElapsed = 0ms;
        current->sceneGroup->alpha = 0;
    }
}

void SceneManager::fade(Duration elapsed) {
    fadeElapsed += elapsed;
    // After 150 ms of the 300, the new scene stands at 0.5 over the old one.
    current->sceneGroup->alpha = std::min(fadeElapsed / fadeTime, 1.0);
    if (fadeElapsed >= fadeTime) {
        fadingOut.reset();
    }
}

} // namespace kelvo
