/*
 * Builds the title screen and reacts to its buttons. The constructor makes the pictures and
 * buttons, corrects them for long screens, and lastly `initVars` shows the right flag and inserts
 * everything into the scene. The flags and the fold-out buttons start at alpha 0. `move` and the
 * shared `musicState` together decide which music button is visible. Choices are written to the
 * stored settings, which the next title reads when it is built.
 */
#include "scenes/front/MainScreen.h"

namespace kelvo {
namespace {

constexpr Size buttonSize{407, 117};

// Where the second half of each pulse ends.
constexpr Scale labelRight{0.9, 0.95};
constexpr Scale ngRight = 0.8;
constexpr Scale ENGRight = 1, RUSRight = 1, musicOnRight = 1, musicOffRight = 1, infoRight = 1,
                settingsRight = 1;

// Used for opening and closing alike.
constexpr Duration foldTime = 300ms;
constexpr double foldedRotation = 180;

/// Where the fold-out opens to, as divisors of the content width and height.
struct OpenFoldOut {
    double infoX;
    double musicY;
};

// A smaller divisor lies further right or down. On a standard screen the info button goes from
// 1/9.5, about 0.11 of the width, to 1/3.45, about 0.29, and the music buttons open at 1/1.25, or
// 0.8 of the height.
OpenFoldOut openFoldOutOn(DeviceClass deviceClass) {
    switch (deviceClass) {
    case DeviceClass::IPAD: return {3.95, 1.22};
    case DeviceClass::LONG_SCREEN: return {3.45, 1.17};
    case DeviceClass::TALL_IPHONE: return {3.45, 1.22};
    case DeviceClass::STANDARD: break;
    }
    return {3.45, 1.25};
}

std::string credits(const std::string& version) {
    return "Kelvo " + version +
           "\n\n"
           "Set in Vollkorn\n"
           "(SIL Open Font License 1.1)\n\n"
           "SDL2, SDL2_image, SDL2_ttf\n"
           "and SDL2_mixer (zlib licence)\n\n"
           "nlohmann-json (MIT licence)\n"
           "CLI11 (BSD 3-clause licence)";
}

} // namespace

MainScreen::MainScreen(Context& gameContext) : InteractiveScene(gameContext) {
    startSound("main_theme.mp3");
    startHousekeeping();

    background = newFullImage("background_main.png");
    logo = newImage("label.png", {640, 590}, at(2, 3.7));
    pulse(engine.transitions, *logo, {.first = {0.95, 0.9}, .second = labelRight, .half = 950ms});

    // Both flags share one position and start unseen; `initVars` reveals the one for the stored
    // language.
    const auto flag = [this](const char* file, Scale second) {
        return ButtonLayout{.file = file,
                            .size = buttonSize,
                            .position = at(1.1, 1.08),
                            .pulse = {1.1, second, 450ms},
                            .alpha = 0};
    };
    // These start at the position given to the settings button, turned by 180 degrees, and turn
    // upright as they open.
    const auto folded = [this](const char* file, Scale second) {
        return ButtonLayout{.file = file,
                            .size = buttonSize,
                            .position = at(9.5, 1.08),
                            .pulse = {1.1, second, 450ms},
                            .rotation = foldedRotation,
                            .alpha = 0};
    };
    NewGameBtn = newButton({"playBtn.png", buttonSize, at(2, 1.4), {0.9, ngRight, 450ms}}, [this] { play(); });
    // A flag and a music button show the present state, so each switches to the other one.
    ENGBtn = newButton(flag("american.png", ENGRight), [this] { switchLanguage("russian"); });
    RUSBtn = newButton(flag("russian.png", RUSRight), [this] { switchLanguage("english"); });
    musicOnBtn = newButton(folded("musicOn.png", musicOnRight), [this] { switchSound(false); });
    musicOffBtn = newButton(folded("musicOff.png", musicOffRight), [this] { switchSound(true); });
    infoBtn = newButton(folded("infoBtn.png", infoRight), [this] { showInfo(); });
    settingsBtn = newButton({"settings.png", buttonSize, at(9.5, 1.08), {1.1, settingsRight, 450ms}},
                            [this] { toggleFoldOut(); });

    // The layout correction needs the buttons to exist, and `initVars` inserts them, so both come
    // after the last `newButton`.
    applyLongScreenLayout();
    initVars();
}

// Moves the bottom row from about 0.93 to 0.98 of the content height, towards the lower margin of
// a long screen.
void MainScreen::applyLongScreenLayout() {
    if (deviceClass != DeviceClass::LONG_SCREEN) {
        return;
    }
    background->setScale(longScreenStretch);
    for (const auto& button : {ENGBtn, RUSBtn, settingsBtn, musicOnBtn, musicOffBtn, infoBtn}) {
        button->y = screenH / 1.02;
    }
}

void MainScreen::initVars() {
    installVolumeSync();
    // Without a known language neither flag is shown.
    if (const auto language = stored.knownLanguage()) {
        (language == Language::English ? ENGBtn : RUSBtn)->alpha = 1;
    }
    sceneGroup->insert(
        {background, logo, NewGameBtn, ENGBtn, RUSBtn, infoBtn, musicOffBtn, musicOnBtn, settingsBtn});
}

void MainScreen::play() {
    cancelTransitionsAndTimers();
    engine.scenes.changeScene("loading_menu");
    playClick();
}

// The flag is chosen while a title is being built, so the scene changes to itself. The language
// has to be stored before that, or the new title would show the old flag.
void MainScreen::switchLanguage(const std::string& language) {
    playClick();
    cancelTransitionsAndTimers();
    stored.language.set(language);
    engine.scenes.changeScene("mainScreen", SceneEffect::Fade);
}

// The box keeps the choice for later runs and `musicState` carries it through this one. The
// volumes are set at once instead of on the next frame.
void MainScreen::switchSound(bool isOn) {
    playClick();
    stored.soundEnabler.set(isOn ? "on" : "off");
    context.musicState = isOn;
    VolumeSync::apply(context);

    for (const auto& [button, isShown] : {std::pair{musicOnBtn, isOn}, {musicOffBtn, !isOn}}) {
        // With the fold-out open, switching sound off gives the "on" button alpha 0 and the "off"
        // button alpha 1. With it closed, both get 0.
        button->alpha = move && isShown ? 1 : 0;
        // A transition of no length takes the alpha over from a fold-out that is still moving.
        engine.transitions.to(*button, {.alpha = button->alpha});
    }
}

void MainScreen::showInfo() {
    engine.alerts.show({"Info", credits(context.settings.version), {"OK"}});
    playClick();
}

void MainScreen::toggleFoldOut() {
    // Flipped before the branch, so `move` already names the state that the fold-out is heading
    // for, which `switchSound` relies on during the movement.
    move = !move;
    if (move) {
        openFoldOut();
    } else {
        closeFoldOut();
    }
    playClick();
}

// The info button travels sideways and the music buttons travel vertically. The pulses go on
// meanwhile, as these transitions set no scale.
void MainScreen::openFoldOut() {
    const auto [infoX, musicY] = openFoldOutOn(deviceClass);
    const auto& shown = context.musicState ? musicOnBtn : musicOffBtn;
    const auto& hidden = context.musicState ? musicOffBtn : musicOnBtn;
    engine.transitions.to(*infoBtn, {.time = foldTime, .x = screenW / infoX, .rotation = 0, .alpha = 1});
    engine.transitions.to(*shown, {.time = foldTime, .y = screenH / musicY, .rotation = 0, .alpha = 1});
    // The other one travels along unseen, so that the two can swap in one place.
    engine.transitions.to(*hidden, {.time = foldTime, .y = screenH / musicY, .rotation = 0});
}

void MainScreen::closeFoldOut() {
    const Point home = at(9.5, 1.08);
    engine.transitions.to(*infoBtn, {.time = foldTime, .x = home.x, .rotation = foldedRotation, .alpha = 0});
    // Both fade to 0, so it does not matter here which one `musicState` had made visible.
    for (const auto& button : {musicOnBtn, musicOffBtn}) {
        engine.transitions.to(*button, {.time = foldTime, .y = home.y, .rotation = foldedRotation, .alpha = 0});
    }
}

} // namespace kelvo
