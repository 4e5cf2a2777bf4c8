/*
 * Brings a new context to its first scene. Scenes are registered before one is asked for, and the
 * stored settings get their defaults first.
 */
#include "app/startUp.h"

#include "app/sceneTable.h"
#include "scenes/common/StoredSettings.h"

namespace kelvo {
namespace {

std::string firstLanguage(const std::string& country) {
    return country == "RU" || country == "UKR" ? "russian" : "english";
}

void musicCheck(Context& context, StoredSettings& stored) {
    // After this the key holds some text, and all but "off" turns the music on.
    stored.soundEnabler.setIfAbsent("on");
    context.musicState = stored.soundEnabler.get() != "off";
}

} // namespace

void startUp(Context& context) {
    Engine& engine = context.engine;
    StoredSettings stored(engine.host.files);

    engine.host.system.hideStatusBar();
    addScenes(context);
    stored.language.setIfAbsent(firstLanguage(engine.host.device.country));
    engine.stage->insert(engine.scenes.view);
    musicCheck(context, stored);
    engine.scenes.changeScene("intro_screen");
}

} // namespace kelvo
