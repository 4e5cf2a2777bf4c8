#pragma once

#include "scenes/common/InteractiveScene.h"

namespace kelvo {

/// The title: Play, the flag that switches the language, and the fold-out with the music and info buttons.
class MainScreen final : public InteractiveScene {
public:
    explicit MainScreen(Context& gameContext);

private:
    void applyLongScreenLayout();
    void initVars();

    void play();
    void switchLanguage(const std::string& language);
    void switchSound(bool isOn);
    void showInfo();
    void toggleFoldOut();
    void openFoldOut();
    void closeFoldOut();

    std::shared_ptr<Image> background, logo;
    std::shared_ptr<Button> NewGameBtn, ENGBtn, RUSBtn, musicOnBtn, musicOffBtn, infoBtn, settingsBtn;
    bool move = false; ///< True while the fold-out is open.
};

} // namespace kelvo
