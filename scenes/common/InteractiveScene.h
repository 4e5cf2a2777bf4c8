#pragma once

#include "engine/display/Button.h"
#include "scenes/common/Scene.h"
#include "scenes/common/StoredSettings.h"
#include "scenes/common/VolumeSync.h"
#include "scenes/common/pulse.h"

namespace kelvo {

/// What the title, the menu and the mode scenes have in common: music, pulsing buttons that click,
/// the stored settings and the housekeeping of a long stay.
class InteractiveScene : public Scene {
public:
    void clean() override;

protected:
    explicit InteractiveScene(Context& gameContext);

    /// Loads the click and loops the music. Music that is playing already plays on.
    void startSound(const std::string& musicFile);
    void playClick() { engine.audio.play(click); }
    void startHousekeeping();
    void cancelTransitionsAndTimers();
    void installVolumeSync() { volumeSync.emplace(context); }

    struct ButtonLayout {
        const char* file;
        Size size;
        Point position;
        Pulse pulse;
        double startScale = 1;
        double rotation = 0;
        double alpha = 1;
    };
    /// Makes a button and starts its pulse.
    std::shared_ptr<Button> newButton(const ButtonLayout& layout, std::function<void()> onRelease);

    StoredSettings stored;
    Effect click;

private:
    Timer memmoryFree;
    std::optional<VolumeSync> volumeSync;
};

} // namespace kelvo
