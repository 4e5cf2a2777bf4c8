/*
 * Registers a factory for each scene under the name by which it is later asked for. The plain
 * scenes are listed one by one, while each row of the mode table gives two: a loader, which is
 * told the mode scene's name, and the mode scene itself.
 */
#include "app/sceneTable.h"

#include "modes/modes.h"
#include "scenes/front/IntroScreen.h"
#include "scenes/front/LoadingScene.h"
#include "scenes/front/MainScreen.h"
#include "scenes/front/Menu.h"
#include "turn/ModeScene.h"

namespace kelvo {
namespace {

struct ModeRow {
    const char* adLoader;
    const char* scene;
    ModeConfig (*config)(Language);
    Language language;
};

constexpr auto modeRows = std::to_array<ModeRow>({
    {"load_alko", "alko_Mode", drinking::config, Language::English},
    {"load_alko_rus", "alko_Mode_rus", drinking::config, Language::Russian},
    {"load_kiss", "kiss_Mode", kiss::config, Language::English},
    {"load_kiss_rus", "kiss_Mode_rus", kiss::config, Language::Russian},
    {"load_crazy", "crazy_Mode", crazy::config, Language::English},
    {"load_crazy_rus", "crazy_Mode_rus", crazy::config, Language::Russian},
});

// The factory holds the context by reference, so the context must outlive it. The arguments are
// copied into it, and each scene built is handed them afresh.
template <class SceneType, class... Arguments>
void add(Context& context, const char* name, Arguments... arguments) {
    context.engine.scenes.add(
        name, [&context, arguments...] { return std::make_unique<SceneType>(context, arguments...); });
}

} // namespace

void addScenes(Context& context) {
    add<IntroScreen>(context, "intro_screen");
    add<MainScreen>(context, "mainScreen");
    add<Menu>(context, "menu");
    add<PlainLoader>(context, "loading_main", "mainScreen");
    add<PlainLoader>(context, "loading_menu", "menu");
    for (const auto& row : modeRows) {
        add<AdLoader>(context, row.adLoader, row.scene);
        // The configuration is made once, here, and not at each visit to the mode.
        add<ModeScene>(context, row.scene, row.config(row.language));
    }
}

} // namespace kelvo
