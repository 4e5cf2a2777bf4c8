/*
 * Lets the player pick a bottle and a game mode, then opens the loader for that mode and language.
 * Two carousels hold the choices and write each step straight to the stored settings, so `play`
 * has nothing left to save. The constructor fills in missing choices before the carousels read
 * them, makes the arrows before the carousels they steer, and inserts everything at the end.
 * `play` goes ahead only if mode, bottle and language are all valid.
 */
#include "scenes/front/Menu.h"

#include "engine/display/Text.h"
#include "scenes/common/bottleCatalogue.h"
#include "scenes/common/gameFont.h"
#include "scenes/front/rateMe.h"

namespace kelvo {
namespace {

constexpr Size buttonSize{312, 70};
constexpr Size plateSize{550, 90};
constexpr Size pictureSize{400, 400};

// One picture for the carousel, and the scene name of the loader for each language.
struct ModeEntry {
    const char* picture;
    const char* englishLoader;
    const char* russianLoader;
};

/// The stored `mode` counts these from 1.
constexpr auto modeEntries = std::to_array<ModeEntry>({
    {"alkoMode.png", "load_alko", "load_alko_rus"},
    {"kissMode.png", "load_kiss", "load_kiss_rus"},
    {"crazyMode.png", "load_crazy", "load_crazy_rus"},
});

// The font size belongs to the texts: the longer Russian ones are set at 37, the English ones at
// 45.
struct Labels {
    const char* bottle;
    const char* mode;
    double size;
};

constexpr Labels englishLabels{"Choose bottle", "Choose game mode", 45};
constexpr Labels russianLabels{"Выберите бутылку", "Выберите режим игры", 37};

} // namespace

Menu::Menu(Context& gameContext) : InteractiveScene(gameContext) {
    engine.transitions.setSpeedFactor(1);
    // Only absent values are filled. A stored number outside the range stays, and its carousel
    // then shows no picture.
    stored.mode.setIfAbsent(1);
    stored.bottleSelect.setIfAbsent(1);
    startSound("main_theme.mp3");
    startHousekeeping();

    background = newFullImage("background_menu.png");
    applyLongScreenLayout();
    bottlePlate = newImage("text_back.png", plateSize, at(2, 9));
    modePlate = newImage("text_back.png", plateSize, at(2, 2.2));
    // The carousels are still empty here. The arrows keep references to the optionals and look
    // inside on release, by which time `buildCarousels` has filled them.
    arrows = {
        newArrow(at(11, 3.5), bottles, Carousel::Step::Left),
        newArrow(at(1.09, 3.5), bottles, Carousel::Step::Right),
        newArrow(at(11, 1.6), modes, Carousel::Step::Left),
        newArrow(at(1.09, 1.6), modes, Carousel::Step::Right),
    };
    buildLabels();
    backButton =
        newButton({"backBtn.png", buttonSize, at(7.5, 1.09), {0.6, 0.65, 650ms}}, [this] { goBack(); });
    playButton =
        newButton({"playGameBtn.png", buttonSize, at(2, 1.09), {0.9, 0.95, 450ms}}, [this] { play(); });
    buildCarousels();

    appRun(context);
    initVars();
}

// `carousel` must be a member of the scene, as the button's callback refers to it for as long as
// the button lives.
std::shared_ptr<Button> Menu::newArrow(Point position, std::optional<Carousel>& carousel,
                                       Carousel::Step direction) {
    const bool isRight = direction == Carousel::Step::Right;
    auto arrow =
        newButton({"switch.png", buttonSize, position, {1, 1.1, 350ms}}, [this, &carousel, direction, isRight] {
            // A right arrow clicks once more than a left one, also when the step leads nowhere.
            if (isRight) {
                playClick();
            }
            if (carousel->step(direction)) {
                playClick();
            }
        });
    // One picture serves both directions; half a turn makes it the right arrow.
    arrow->rotation = isRight ? 180 : 0;
    return arrow;
}

void Menu::buildLabels() {
    // An unknown language gets the English labels, although `play` will not start without a known
    // one.
    const Labels& labels = stored.knownLanguage() == Language::Russian ? russianLabels : englishLabels;
    const auto newLabel = [&](const char* text, Point position) {
        auto label = std::make_shared<Text>(text, Font{gameFont, labels.size});
        label->color = black;
        label->moveTo(position);
        return label;
    };
    Box2Score = newLabel(labels.bottle, at(2, 9.21));
    Box1Score = newLabel(labels.mode, at(2, 2.21));
}

// The pictures of a carousel lie on the same spot, and alpha picks the visible one. They go in by
// table order, so a stored mode of 2 shows "kissMode.png".
void Menu::buildCarousels() {
    DisplayObject::List previews;
    for (const auto& design : bottleCatalogue) {
        previews.push_back(newImage(design.preview, pictureSize, at(2, 3.95)));
    }
    bottles.emplace(stored.bottleSelect, previews);

    DisplayObject::List modePictures;
    for (const auto& entry : modeEntries) {
        modePictures.push_back(newImage(entry.picture, pictureSize, at(2, 1.66)));
    }
    modes.emplace(stored.mode, modePictures);
}

void Menu::applyLongScreenLayout() {
    if (deviceClass == DeviceClass::LONG_SCREEN) {
        background->setScale(longScreenStretch);
    }
}

// Reads the views of both carousels, so it has to run after `buildCarousels`.
void Menu::initVars() {
    installVolumeSync();
    sceneGroup->insert(
        {background, bottlePlate, modePlate, bottles->view, modes->view, playButton, Box1Score, Box2Score});
    sceneGroup->insert(arrows);
    sceneGroup->insert(backButton);
}

void Menu::goBack() {
    cancelTransitionsAndTimers();
    playClick();
    engine.scenes.changeScene("loading_main");
}

void Menu::play() {
    playClick();
    const auto mode = modes->choice();
    const auto language = stored.knownLanguage();
    // Nothing has been cancelled yet, so after this return the menu carries on as before.
    if (!mode || !language || !bottles->choice()) {
        return;
    }
    engine.transitions.cancelAllTransitions();
    engine.audio.stopAll();
    // `choice` has limited the mode to 1 to 3, so the index is 0 to 2. Mode 2 in Russian takes
    // entry 1 and opens "load_kiss_rus".
    const ModeEntry& entry = modeEntries.at(static_cast<std::size_t>(*mode - 1));
    engine.scenes.changeScene(language == Language::Russian ? entry.russianLoader : entry.englishLoader);
}

} // namespace kelvo
