/*
 * Sets up what scenes with buttons share: music and click, a repeating clean-up, and buttons that
 * pulse from the moment they are made. The title and the menu call these helpers while they are
 * constructed, then `clean` drops the volume listener and cancels the transition manager's timers.
 */
#include "scenes/common/InteractiveScene.h"

namespace kelvo {

InteractiveScene::InteractiveScene(Context& gameContext) : Scene(gameContext), stored(engine.host.files) {}

void InteractiveScene::startSound(const std::string& musicFile) {
    click = engine.audio.loadEffect("click.mp3");
    engine.audio.play(engine.audio.loadStream(musicFile));
}

// The timer comes from the transition manager, so `cancelAllTimers` ends it too.
void InteractiveScene::startHousekeeping() {
    memmoryFree = engine.transitions.every(3000ms, [this] { engine.transitions.cleanUp(); });
}

void InteractiveScene::cancelTransitionsAndTimers() {
    engine.transitions.cancelAllTransitions();
    engine.transitions.cancelAllTimers();
}

// The button starts at `startScale` and swings to `pulse.first` from there. The pulse refers to
// the button without owning it, so the scene has to keep the returned pointer.
std::shared_ptr<Button> InteractiveScene::newButton(const ButtonLayout& layout,
                                                    std::function<void()> onRelease) {
    auto button = std::make_shared<Button>(engine.loadTexture(layout.file), layout.size, engine.touches,
                                           std::move(onRelease));
    button->moveTo(layout.position);
    button->setScale(layout.startScale);
    button->rotation = layout.rotation;
    button->alpha = layout.alpha;
    pulse(engine.transitions, *button, layout.pulse);
    return button;
}

void InteractiveScene::clean() {
    volumeSync.reset();
    engine.transitions.cleanUp();
    engine.transitions.cancelAllTimers();
}

} // namespace kelvo
