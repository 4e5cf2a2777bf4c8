#pragma once

#include "engine/Alerts.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/TouchRouter.h"
#include "engine/TransitionManager.h"
#include "engine/host/Device.h"
#include "engine/host/Files.h"
#include "engine/host/System.h"

namespace kelvo {

/// What an engine runs on. All of it must outlive the engine.
struct Host {
    Device device;
    Graphics& graphics;
    Mixer& mixer;
    Files& files;
    System& system;
};

/// What the game fixes about its display before anything is drawn.
struct Display {
    Size contentArea;
    std::string alertFont;
};

/// Everything that scenes are built from, and the order in which a frame runs it. Single-threaded.
///
/// For each frame the host hands the input to `touches`, calls `advance`, and then calls `draw`.
class Engine {
public:
    static constexpr int framesPerSecond = 60;

    Engine(Host runsOn, const Display& display, std::uint64_t seed);

    /// A longer stall than 100 ms counts as 100 ms.
    void advance(Duration elapsed);
    void draw() const;

    /// Shares the picture with whatever shows it already.
    std::shared_ptr<const Texture> loadTexture(const std::string& file);

    const Host host;
    const Screen screen;

    /// The game's part of the display tree, at the bottom.
    const std::shared_ptr<Group> stage = std::make_shared<Group>();
    /// What the host's services show, above the game and beneath the alerts.
    const std::shared_ptr<Group> overlay = std::make_shared<Group>();

private:
    const std::shared_ptr<Group> root = std::make_shared<Group>();
    WeakCache<Texture> textures;

public:
    Random random;
    Audio audio;
    /// These keep real time, whatever the transition manager does.
    Timers timers;
    /// These run after a change of scene, so a new scene's listeners run in its first frame.
    Timers frameListeners;
    TransitionManager transitions;
    TouchRouter touches;
    Alerts alerts;
    SceneManager scenes;
};

} // namespace kelvo
