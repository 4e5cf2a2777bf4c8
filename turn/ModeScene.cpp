/*
 * Builds the screen for one mode from its configuration and leaves the play itself to a Turn. The
 * constructor creates the wheel, bottle, cards, dialog and buttons first, lends them by reference
 * to the Turn, and only then puts them into the scene's group. The scene keeps ownership, so the
 * Turn has to go before the objects do. The menu button leads out through goToMenu, and clean
 * takes the Turn down.
 */
#include "turn/ModeScene.h"

#include "engine/display/Rectangle.h"
#include "scenes/common/bottleCatalogue.h"
#include "turn/banner.h"
#include "turn/lightFlashes.h"
#include "turn/taskCards.h"

namespace kelvo {
namespace {

constexpr Size buttonSize{312, 70};
constexpr Pulse cornerButtonPulse{.first = 0.9, .second = 0.95, .half = 650ms};

} // namespace

ModeScene::ModeScene(Context& gameContext, const ModeConfig& config) : InteractiveScene(gameContext) {
    // A spin changes this engine-wide factor in stages and may be cut short, so both the
    // constructor and clean put it back to 1.
    engine.transitions.setSpeedFactor(1);
    stored.bottleSelect.setIfAbsent(1);
    const Effect ding = engine.audio.loadEffect("ding.mp3");
    startSound(config.musicFile);
    startBanner(context);
    startHousekeeping();

    // On a long screen the corner buttons reach above the blocker, but covering their centres disables them.
    touchBlocker = newTouchShield(Rect::centredOn(Turn::parkingPlace, {screenW, screenH}));
    const PromptImage& prompt = config.promptImage;
    promptLabel = newImage(prompt.file, prompt.size, at(prompt.xDivisor, prompt.yDivisor));
    wheel = std::visit([this](const auto& image) { return newWheel(image); }, config.wheelImage);
    menuButton = newButton({"menuBtn.png", buttonSize, at(13, 18), cornerButtonPulse}, [this] { goToMenu(); });
    // The handler keeps its own copy of the alert because config is only borrowed. The copy holds
    // bare pointers, so the texts themselves have to outlive the scene.
    rulesButton = newButton({"ruleBtn.png", buttonSize, at(4.5, 18), cornerButtonPulse},
                            [this, rules = config.rulesAlert] {
                                engine.alerts.show({rules.title, rules.message, {"OK"}});
                            });
    background = newFullImage(config.backgroundImage);
    applyLongScreenLayout();

    dialog = newImage("dialogBack.png", {620, 800}, at(2, 2.2));
    dialog->setScale(builtHiddenScale);
    dialog->alpha = 0;
    bottle = createBottle();
    if (config.lightFlashes) {
        light = newFullImage("light.png");
        light->setScale(1.5);
        light->alpha = 0;
    }
    buildTaskCards(config.taskDeck, *cardGroup, dialog->position());
    // The handler reaches into turn, which is filled only near the end of the constructor and
    // emptied by clean, so it may run only in between.
    okButton = newButton({.file = "okBtn.png",
                          .size = buttonSize,
                          .position = at(2, 1.5),
                          .pulse = {0.8, 0.85, 650ms},
                          .startScale = builtHiddenScale,
                          .alpha = 0},
                         [this] { turn->onOkRelease(); });
    if (light) {
        lightTime = startLightFlashes(engine, *light);
    }

    const Turn::Table table{.bottle = *bottle,
                            .animatedWheel = dynamic_cast<Sprite*>(wheel.get()),
                            .promptLabel = *promptLabel,
                            .dialog = *dialog,
                            .cardGroup = *cardGroup,
                            .touchBlocker = *touchBlocker,
                            .okButton = *okButton,
                            .click = click,
                            .ding = ding};
    turn.emplace(engine, table, config.drawRanges, deviceClass);
    initVars();
}

std::shared_ptr<DisplayObject> ModeScene::newWheel(const std::string& stillImage) const {
    return newImage(stillImage, {621, 614}, centre());
}

std::shared_ptr<DisplayObject> ModeScene::newWheel(const SpriteSheet& sheet) const {
    const Sprite::Clips clips{{"circle", {.firstFrame = 1, .lastFrame = 2, .duration = 300ms, .loops = 0}}};
    auto sprite =
        std::make_shared<Sprite>(engine.loadTexture(sheet.name + ".png"), sheet.data, clips, engine.timers);
    sprite->select("circle");
    sprite->pause();
    sprite->moveTo(centre());
    return sprite;
}

std::shared_ptr<Bottle> ModeScene::createBottle() const {
    // Stored numbers count from 1: 2 takes entry 1 of the catalogue, while an absent, zero,
    // negative or too large number takes entry 0.
    const WholeNumber index = stored.bottleSelect.get().value_or(1);
    const bool hasEntry = index >= 1 && index <= std::ssize(bottleCatalogue);
    const BottleDesign& design = bottleCatalogue.at(hasEntry ? static_cast<std::size_t>(index - 1) : 0);

    auto created = std::make_shared<Bottle>(engine.loadTexture(design.modeImage), Size{design.width, 650});
    created->moveTo(centre());
    created->setScale(0.9);
    return created;
}

void ModeScene::applyLongScreenLayout() {
    if (deviceClass == DeviceClass::LONG_SCREEN) {
        background->setScale(longScreenStretch);
        // The second divisor sets the height: for a content height of 960 the buttons go from 960
        // / 18 = 53.3 to 960 / 100 = 9.6, close to the top edge.
        rulesButton->moveTo(at(4.5, 100));
        menuButton->moveTo(at(13, 100));
    }
}

void ModeScene::initVars() {
    installVolumeSync();
    sceneGroup->insert({background, wheel, promptLabel, menuButton, rulesButton, bottle});
    if (light) {
        sceneGroup->insert(light);
    }
    // The order of insertion is the layering. The blocker goes in after everything but OK, so
    // while a card is up it covers the rest and leaves OK free to be tapped.
    sceneGroup->insert({dialog, cardGroup, touchBlocker, okButton});
}

void ModeScene::goToMenu() {
    context.banners.hide();
    engine.transitions.cancelAllTransitions();
    playClick();
    engine.audio.stopAll();
    engine.scenes.changeScene("loading_menu");
}

void ModeScene::clean() {
    engine.transitions.setSpeedFactor(1);
    // The turn's destructor clears the touch handler on the bottle, so it has to run while the
    // bottle still exists.
    turn.reset();
    InteractiveScene::clean();
}

} // namespace kelvo
