#pragma once

#include "scenes/common/InteractiveScene.h"
#include "scenes/front/Carousel.h"

namespace kelvo {

/// The menu, where the bottle and the mode are chosen.
class Menu final : public InteractiveScene {
public:
    explicit Menu(Context& gameContext);

private:
    std::shared_ptr<Button> newArrow(Point position, std::optional<Carousel>& carousel,
                                     Carousel::Step direction);
    void buildLabels();
    void buildCarousels();
    void applyLongScreenLayout();
    void initVars();

    void goBack();
    void play();

    std::shared_ptr<DisplayObject> background, bottlePlate, modePlate, backButton, playButton;
    std::shared_ptr<DisplayObject> Box1Score; ///< The mode label.
    std::shared_ptr<DisplayObject> Box2Score; ///< The bottle label.
    DisplayObject::List arrows;
    std::optional<Carousel> bottles, modes;
};

} // namespace kelvo
