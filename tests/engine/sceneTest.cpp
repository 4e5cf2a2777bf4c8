/*
 * Checks the order of events in a scene change and in the sound queue. A scene that writes its
 * construction, cleaning, touches and destruction to a shared log shows what a fade does and when.
 * The sound tests compare what the mixer has heard with what it is playing, with frames run in
 * between, as that is when requests take effect.
 */
#include "engine/display/Rectangle.h"
#include "tests/support/TestGame.h"

namespace kelvo::test {
namespace {

/// Notes its life, and fades to a fresh visit when it is touched.
struct NotingScene final : SceneModule {
    NotingScene(Engine& engine, std::vector<std::string>& notes) : log(notes) {
        log.emplace_back("new");
        const auto area = std::make_shared<Rectangle>(engine.screen.bounds());
        area->onTouch = [this, &engine](const TouchEvent&) {
            // The change is requested before the note is made, yet "touched" is expected ahead of
            // "clean": the request must not clean the scene while its own handler is still
            // running.
            engine.scenes.changeScene("scene", SceneEffect::Fade);
            log.emplace_back("touched");
            return true;
        };
        sceneGroup->insert(area);
    }
    ~NotingScene() override { log.emplace_back("gone"); }
    void clean() override { log.emplace_back("clean"); }

    std::vector<std::string>& log;
};

TEST(Scenes, AFadeCleansFirstSwallowsTouchesAndIgnoresTheTransitionManager) {
    // Declared before the game and so destroyed after it, since a scene that dies with the game
    // still writes "gone" here.
    std::vector<std::string> log;
    TestGame game;
    Engine& engine = game.engine;
    engine.stage->insert(engine.scenes.view);
    engine.scenes.add("scene", [&] { return std::make_unique<NotingScene>(engine, log); });
    engine.scenes.changeScene("scene");
    game.frame();

    game.tapAt({9, 9});
    // A fade run by this manager would now be stretched fivefold and then cancelled. The scene
    // change has to finish all the same.
    engine.transitions.setSpeedFactor(5);
    engine.transitions.cancelAllTransitions();
    game.wait(100ms);
    // Mid-fade both scenes exist, and neither may note this touch.
    game.tapAt({9, 9});
    EXPECT_THAT(log, ElementsAre("new", "touched", "clean", "new"));

    // By now the fade is over: the old scene is gone and the new one takes touches. No frame
    // follows the press, so no second "clean" appears.
    game.wait(290ms);
    game.press({9, 9});
    EXPECT_THAT(log, ElementsAre("new", "touched", "clean", "new", "gone", "touched"));
}

TEST(Sound, WhatAFrameAsksTakesEffectTogether) {
    TestGame game;
    Audio& audio = game.engine.audio;
    audio.play(audio.loadEffect("click.mp3"));
    audio.stopAll();
    game.frame();
    audio.play(audio.loadStream("main_theme.mp3"));
    // The volume is set after the play request but within the same frame, so the theme runs
    // without having been heard.
    audio.setVolume(Channel::Music, 0);
    game.frame();
    EXPECT_THAT(game.mixer.heard, IsEmpty());
    EXPECT_THAT(game.mixer.playing, ElementsAre(Pair(Channel::Music, "main_theme.mp3")));
}

TEST(Sound, AStreamPlaysOnUnlessItWasStopped) {
    TestGame game;
    Audio& audio = game.engine.audio;
    const auto playTheme = [&] {
        audio.play(audio.loadStream("main_theme.mp3"));
        game.frame();
    };
    playTheme();
    playTheme();
    EXPECT_THAT(game.mixer.heard, SizeIs(1));
    // No frame follows before the check, so stopping must reach the mixer at once.
    audio.stopAll();
    EXPECT_THAT(game.mixer.playing, IsEmpty());
    playTheme();
    EXPECT_THAT(game.mixer.heard, SizeIs(2));
}

} // namespace
} // namespace kelvo::test
