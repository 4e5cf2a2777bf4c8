#pragma once

#include "scenes/common/InteractiveScene.h"
#include "turn/Turn.h"

namespace kelvo {

/// The screen on which the game is played, in the mode and language of its configuration.
/// It builds everything that a turn shows, and is left only by its menu button.
class ModeScene final : public InteractiveScene {
public:
    ModeScene(Context& gameContext, const ModeConfig& config);

    void clean() override;

private:
    std::shared_ptr<DisplayObject> newWheel(const std::string& stillImage) const;
    std::shared_ptr<DisplayObject> newWheel(const SpriteSheet& sheet) const;
    std::shared_ptr<Bottle> createBottle() const;
    void applyLongScreenLayout();
    void initVars();

    void goToMenu();

    std::shared_ptr<DisplayObject> background, wheel, promptLabel, menuButton, rulesButton;
    std::shared_ptr<Bottle> bottle;
    std::shared_ptr<DisplayObject> light; ///< Null in a mode without light flashes.
    std::shared_ptr<DisplayObject> dialog, touchBlocker, okButton;
    std::shared_ptr<Group> cardGroup = std::make_shared<Group>();
    Timer lightTime;
    std::optional<Turn> turn;
};

} // namespace kelvo
