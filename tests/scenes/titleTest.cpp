/*
 * Plays the title screen: the language flag, the way to the menu and back, and the buttons that
 * fold out of the settings button. Positions, sounds and stored boxes are compared after a wait
 * that lets the animations finish. The last two tests look for what only shows with time: states
 * that drift apart under quick presses, and animation records that pile up.
 */
#include "tests/support/TestGame.h"

namespace kelvo::test {
namespace {

TEST(Title, TheFlagSwitchesTheLanguageAndStartsAFreshVisit) {
    TestGame game;
    game.enter("mainScreen");
    game.tap("settings.png");
    game.tap("american.png");
    game.wait(400ms);
    EXPECT_EQ(game.stored("language"), R"("russian")");
    // The flag shows the language now in use. Neither the info nor the music button is listed,
    // because the fresh visit starts with the settings folded in.
    EXPECT_THAT(game.pictures(),
                ElementsAre("background_main.png", "label.png", "playBtn.png", "russian.png", "settings.png"));

    game.tap("russian.png");
    EXPECT_EQ(game.stored("language"), R"("english")");
}

TEST(Title, AnUnknownLanguageShowsNoFlag) {
    TestGame game;
    game.store("language", R"("klingon")");
    game.enter("mainScreen");
    EXPECT_THAT(game.pictures(), Each(Not(AnyOf("american.png", "russian.png"))));
}

TEST(Title, TheThemePlaysOnUnbrokenToTheMenuAndBack) {
    TestGame game;
    game.enter("mainScreen");
    game.tap("playBtn.png");
    EXPECT_EQ(game.scene(), "loading_menu");
    EXPECT_EQ(game.waitUntil([&] { return game.scene() == "menu"; }), 100ms);
    game.wait(400ms);
    game.tap("backBtn.png");
    EXPECT_EQ(game.scene(), "loading_main");
    game.waitFor("mainScreen");
    // Starting the theme anew in any of the scenes would add it to this list a second time.
    EXPECT_THAT(game.mixer.heard, ElementsAre("main_theme.mp3", "click.mp3", "click.mp3"));
    EXPECT_EQ(game.mixer.playing[Channel::Music], "main_theme.mp3");
}

TEST(Title, TheFoldOutOpensToItsDevicesPlacesWhereEachButtonAnswers) {
    // Places are fractions of the game's screen, not of the device's pixels: the Android phone has
    // 720 by 1280 pixels, but its info button is at (640 / 3.45, 960 / 1.02), about (185.5,
    // 941.2).
    for (const auto& [device, info, music] :
         {std::tuple{iphone, Point{640 / 3.45, 960 / 1.08}, Point{640 / 9.5, 960 / 1.25}},
          {iphoneTall, {640 / 3.45, 1136 / 1.08}, {640 / 9.5, 1136 / 1.22}},
          {ipad, {768 / 3.95, 1024 / 1.08}, {768 / 9.5, 1024 / 1.22}},
          {android, {640 / 3.45, 960 / 1.02}, {640 / 9.5, 960 / 1.17}}}) {
        SCOPED_TRACE(nameOf(device));
        TestGame game(device);
        game.enter("mainScreen");
        game.tap("settings.png");
        // Gives the buttons time to unfold, as their places are compared next.
        game.wait(300ms);
        EXPECT_THAT(game.seen("infoBtn.png").centre, IsAt(info.x, info.y));
        EXPECT_THAT(game.seen("musicOn.png").centre, IsAt(music.x, music.y));

        game.tap("musicOn.png");
        EXPECT_THAT(game.seen("musicOff.png").centre, IsAt(music.x, music.y));
        EXPECT_EQ(game.seen("musicOff.png").rotation, 0);
        game.tap("infoBtn.png");
        // The alert may hold further texts, so only these two are asked for.
        EXPECT_THAT(game.texts(), IsSupersetOf({"Info", "OK"}));
    }
}

TEST(Title, TurningTheSoundOffIsSilentAndTurningItOnClicks) {
    TestGame game;
    game.enter("mainScreen");
    game.tap("settings.png");
    game.wait(300ms);
    // Forgets the theme and the click of the settings button.
    game.mixer.heard.clear();

    game.tap("musicOn.png");
    EXPECT_EQ(game.stored("soundEnabler"), R"("off")");
    EXPECT_THAT(game.mixer.volumes, Each(Pair(_, 0)));
    // The fake mixer notes a sound only when its channel is above zero, so the volume has to fall
    // before any click is played, and below it has to rise first.
    EXPECT_THAT(game.mixer.heard, IsEmpty());

    game.tap("musicOff.png");
    EXPECT_EQ(game.stored("soundEnabler"), R"("on")");
    EXPECT_THAT(game.mixer.volumes, Each(Pair(_, 0.75)));
    EXPECT_THAT(game.mixer.heard, ElementsAre("click.mp3"));
}

TEST(Title, HoweverFastItIsPressedTheFoldOutEndsInOrder) {
    TestGame game;
    game.enter("mainScreen");
    // The fixed seed repeats the same presses in each run, so a burst that fails can be found
    // again.
    Random dice(7);
    bool isOpen = false;
    for (int burst = 0; burst < 200; ++burst) {
        for (int presses = dice.between(1, 5); presses > 0; --presses) {
            if (dice.between(0, 1) == 0) {
                game.tap("settings.png");
                isOpen = !isOpen;
            } else {
                // Near the music button's place, (67.4, 768). A tap by name would throw while the
                // button is folded in.
                game.tapAt({67, 790});
            }
            game.wait(Duration(dice.between(0, 200)));
        }
        // The burst may end in the middle of a movement, so the fold-out is left to settle before
        // it is compared with isOpen.
        game.wait(300ms);
        const bool isSoundOn = game.stored("soundEnabler") == R"("on")";
        ASSERT_EQ(game.sees("infoBtn.png"), isOpen) << burst;
        ASSERT_EQ(game.sees("musicOn.png"), isOpen && isSoundOn) << burst;
        ASSERT_EQ(game.sees("musicOff.png"), isOpen && !isSoundOn) << burst;
    }
}

TEST(Title, AfterMinutesThePulsesStillRunAndTheirRecordsHaveNotPiledUp) {
    TestGame game;
    game.enter("mainScreen");
    game.wait(3min);
    // Three minutes are 18,000 frames of 10 ms, so even one record kept per second would exceed
    // this bound.
    EXPECT_LT(game.engine.transitions.recordCount(), 70U);
    for (const double scale : {0.8, 0.9}) {
        // Reaching both ends of the pulse, 0.8 and 0.9, within a second shows that it still moves.
        EXPECT_LT(game.waitUntil([&] { return std::abs(game.seen("playBtn.png").scale.x - scale) < 1e-6; }),
                  1s);
    }
}

} // namespace
} // namespace kelvo::test
