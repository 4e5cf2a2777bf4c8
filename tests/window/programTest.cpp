/*
 * Launches the built game as a separate process and drives it with a mouse, judging it by the
 * pictures on the screen, the recorded sound, the exit code, the output and the stored files.
 * Where a test needs a screen, the desktop is set up first, because launch takes DISPLAY from it.
 * The await helpers poll and throw, so a test stops at the first thing that does not appear.
 * Launches within one test share a temporary directory, which is how a later one finds what an
 * earlier one stored.
 */
#include "app/buildSettings.h"
#include "tests/support/LoopbackListener.h"
#include "tests/window/Desktop.h"
#include "tests/window/Recording.h"

#include <gmock/gmock.h>

namespace kelvo::test {
namespace {

using namespace testing;
using Words = std::vector<std::string>;

// An iPhone's screen, on a desktop of the same size.
constexpr Point middle{320, 480};
const Sight splash{"Default.png", middle};
const Sight titlePlay{"playBtn.png", {320, 685.7}, 0.8, 1.13};
const Sight englishFlag{"american.png", {581.8, 888.9}, 1, 1.1};
const Sight russianFlag{"russian.png", {581.8, 888.9}, 1, 1.1};
const Sight settings{"settings.png", {67.4, 888.9}, 1, 1.1};
const Sight musicOn{"musicOn.png", {67.4, 768}, 1, 1.1};
const Sight musicOff{"musicOff.png", {67.4, 768}, 1, 1.1};
const Sight nextBottle{"switch.png", {587.2, 274.3}, 1, 1.1, 180};
const Sight nextMode{"switch.png", {587.2, 600}, 1, 1.1, 180};
const Sight winePreview{"wineSelect.png", {320, 243}};
const Sight kissPicture{"kissMode.png", {320, 578.3}};
const Sight menuBack{"backBtn.png", {85.3, 880.7}, 0.6, 1.09};
const Sight menuPlay{"playGameBtn.png", {320, 880.7}, 0.9, 1.06};
// The centre follows from the button's place in ModeScene: 640 / 13 = 49.2 and 960 / 18 = 53.3.
const Sight menuButton{"menuBtn.png", {49.2, 53.3}, 0.9, 1.06};
const Sight okButton{"okBtn.png", {320, 640}, 0.8, 1.07};
constexpr Rect cardText{40, 320, 560, 210};

bool tryToListen(std::optional<LoopbackListener>& listener, int port) {
    try {
        listener.emplace(static_cast<std::uint16_t>(port));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

/// Plays the real program, and judges it by what a player has: the screen, the sound and the stored files.
struct Program : Test {
    void SetUp() override {
        ASSERT_EQ(buildSettings().probeHost, "127.0.0.1") << "this build would probe the internet";
    }

    // The caller's environment comes after the defaults, and env lets the later assignment win, so
    // SDL_AUDIODRIVER=none replaces disk. Without a desktop DISPLAY is left empty, which is how
    // the game is made to start with no screen. Each launch replaces the previous Process.
    void launch(const Words& options, const Words& environment = {},
                const std::string& program = KELVO_PROGRAM) {
        Words command{"env",
                      "--chdir=/",
                      "--unset=WAYLAND_DISPLAY",
                      "--unset=SDL_VIDEODRIVER",
                      "XDG_RUNTIME_DIR=" + temp.path.string(),
                      "DISPLAY=" + (desktop ? desktop->name() : ""),
                      "SDL_AUDIODRIVER=disk",
                      "SDL_DISKAUDIOFILE=" + (temp / "sound").string(),
                      "XDG_DATA_HOME=" + temp.path.string(),
                      "LC_ALL=C",
                      std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") + KELVO_SYSTEM_LEAKS};
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(program);
        command.insert(command.end(), options.begin(), options.end());
        game.emplace(command, temp / "output");
    }

    /// Throws, so that a test ends at the first thing that it does not see.
    void await(const Sight& sight) const {
        if (!eventually(desktop->lookFor(sight))) {
            throw std::runtime_error("never saw " + sight.file + "; the game said: " + output());
        }
    }
    void tap(const Sight& sight) const {
        await(sight);
        desktop->awaitMotion();
        desktop->click(sight.centre);
    }
    std::ptrdiff_t awaitMusic(const std::string& music) {
        std::optional<std::ptrdiff_t> start;
        if (!eventually([&] { return (start = sound.startOf(music)).has_value(); })) {
            throw std::runtime_error("never heard " + music);
        }
        return *start;
    }
    std::string output() const { return contentOf(temp / "output"); }
    std::string stored(const std::string& file) const { return contentOf(temp / "Kelvo" / file); }

    void playATurnWithTheWineBottle();

    // Members are destroyed in reverse order, so the game goes before the desktop it draws on. The
    // temporary directory, whose path the recording needs at construction, has to come first and
    // goes last.
    TempDirectory temp;
    std::optional<Desktop> desktop;
    std::optional<Process> game;
    Recording sound{temp / "sound"};
};

void Program::playATurnWithTheWineBottle() {
    await({"wine.png", middle, 0.9});
    const auto musicStart = awaitMusic("light_game.mp3");
    desktop->awaitMotion();

    // About the centre (320, 480) the finger goes from straight above, -90 degrees, to straight
    // right, 0 degrees, so Bottle::dragTo adds 90 degrees. The mouse button stays down, so neither
    // OK nor the ding may come yet.
    desktop->moveTo({320, 280});
    desktop->xdotool({"mousedown", "1"});
    desktop->moveTo({520, 480});
    await({"wine.png", middle, 0.9, 1, 90});
    EXPECT_FALSE(desktop->lookFor(okButton)());
    EXPECT_FALSE(sound.hasEffect("ding.mp3", "light_game.mp3", musicStart));
    desktop->xdotool({"mouseup", "1"});

    await(okButton);
    EXPECT_TRUE(eventually([&] { return desktop->inkIn(cardText) > 0.005; })) << "no words on the card";
    EXPECT_LT(desktop->inkIn(cardText), 0.3);
    EXPECT_TRUE(eventually([&] { return sound.hasEffect("ding.mp3", "light_game.mp3", musicStart); }));
    tap(okButton);
    // Releasing at x = 520 adds 4 * 520 = 2080 degrees to the 90 of the drag: 2170, or six whole
    // turns and 10 degrees. The bottle must still rest there once the card is dismissed.
    await({"wine.png", middle, 0.9, 1, 90 + 4 * 520});
}

TEST_F(Program, AnEveningIsPlayedAndTheNextLaunchRemembersIt) {
    // Whoever listens on the next port has the probe's port to itself, should two checks run at once.
    std::optional<LoopbackListener> turn;
    ASSERT_TRUE(eventually([&] { return tryToListen(turn, buildSettings().probePort + 1); }));

    desktop.emplace(640, 960);
    launch({"--device", "iphone"});
    await(splash);
    await(englishFlag);
    const auto themeStart = awaitMusic("main_theme.mp3");

    tap(titlePlay);
    tap(nextBottle);
    await(winePreview);
    tap(nextMode);
    await(kissPicture);
    // An equal start means that the same run of the theme is still sounding; a restart on entering
    // the menu would give a later position.
    EXPECT_EQ(awaitMusic("main_theme.mp3"), themeStart) << "the theme did not play on unbroken";

    tap(menuPlay);
    playATurnWithTheWineBottle();
    tap(menuButton);
    tap(menuBack);
    tap(englishFlag);
    await(russianFlag);
    tap(settings);
    tap(musicOn);
    await(musicOff);
    ASSERT_EQ(game->quit(), 0) << output();
    EXPECT_EQ(output(), "ads loaded\n");
    EXPECT_EQ(stored("language.json") + stored("soundEnabler.json") + stored("mode.json") +
                  stored("bottleSelect.json") + stored("settings.json"),
              "{\"language\":\"russian\"}\n{\"soundEnabler\":\"off\"}\n{\"mode\":2}\n{\"bottleSelect\":2}\n{"
              "\"timesRun\":2}\n");

    // This time the probe is answered, so the pop-up comes.
    const LoopbackListener network(buildSettings().probePort);
    launch({"--device", "iphone"});
    await(russianFlag);
    tap(titlePlay);
    await(winePreview);
    await(kissPicture);
    tap(menuPlay);
    const Sight closeButton{"adClose.png", {555, 155}};
    await(closeButton);
    desktop->click(closeButton.centre);
    await({"kelvo2_rus.png", {320, 786.9}});
    await({"adBanner.png", {320, 930}});
    ASSERT_EQ(game->quit(), 0) << output();
    // Silence needs at least some recorded samples, all of them zero, so this holds only if the
    // second launch recorded afresh and kept the stored sound setting.
    EXPECT_TRUE(sound.isSilent());
}

TEST_F(Program, EachDeviceShowsTheSplashAtItsScale) {
    struct Case {
        const char* device;
        int width, height;
        const char* file;
        Scale scale;
    };
    // The expected scales are in window pixels. Android's width of 720 is 1.125 times 640, so 1.13
    // becomes 1.27125 across. The retina iPad has double the iPad's size but shows the @2x
    // picture, so its scale stays the same.
    for (const auto& [device, width, height, file, scale] :
         {Case{"iphone-tall", 640, 1136, "Default.png", {1.14, 1136 / 960.0}},
          Case{"ipad", 768, 1024, "Default.png", {1.2, 1.1 * 1024 / 960}},
          Case{"ipad-retina", 1536, 2048, "Default@2x.png", {1.2, 1.1 * 1024 / 960}},
          Case{"android", 720, 1280, "Default.png", {1.13 * 1.125, 1.2 * 1.125}}}) {
        SCOPED_TRACE(device);
        desktop.emplace(width, height);
        launch({"--device", device, "--country", "RU"});
        await({file, {width / 2.0, height / 2.0}, scale});
        EXPECT_EQ(game->quit(), 0) << output();
    }
    EXPECT_THAT(stored("language.json"), HasSubstr("russian"));
}

TEST_F(Program, ItPlaysOnInAResizedWindowWithoutSoundOrStorage) {
    desktop.emplace(1280, 960);
    launch({"--data-dir", "/dev/null/kelvo"}, {"SDL_AUDIODRIVER=none", "LANG=ru_RU.UTF-8"});
    await({russianFlag.file, {320 + 581.8, 888.9}, 1, 1.1});

    // Three quarters of the size, between bars that are 400 wide.
    desktop->xdotool({"search", "--name", "^Kelvo$", "windowmove", "0", "0", "windowsize", "1280", "720"});
    // The height sets the scale, 720 / 960 = 0.75, so the content is 480 wide and the flag lies at
    // about (836.4, 666.7). The @2x picture has twice the pixels, hence half of 0.75 below.
    const Point flag{400 + 0.75 * 581.8, 0.75 * 888.9};
    tap({"russian@2x.png", flag, 0.375, 1.1});
    await({"american@2x.png", flag, 0.375, 1.1});
    EXPECT_EQ(desktop->inkIn({0, 0, 400, 720}), 1);
    EXPECT_EQ(game->quit(), 0);
    // The expression has to match the whole output: exactly two lines, the one about audio before
    // the one about storage.
    EXPECT_THAT(output(), MatchesRegex("kelvo: no audio device[^\n]*\nkelvo: [^\n]*/dev/null/kelvo[^\n]*\n"));
}

TEST_F(Program, WhatItCannotDoWithoutIsNamedInOneLine) {
    const auto expectFailure = [&](const std::string& naming) {
        EXPECT_EQ(game->wait(), 1) << naming;
        EXPECT_THAT(output(), MatchesRegex("kelvo: [^\n]*" + naming + "[^\n]*\n"));
    };
    // No desktop exists yet, so the unknown device has to be rejected before the missing display
    // is noticed.
    launch({"--device", "toaster"});
    expectFailure("toaster");
    launch({});
    expectFailure("no display");

    // A copy of the program, beside assets of which one at a time is damaged.
    namespace fs = std::filesystem;
    desktop.emplace(640, 960);
    fs::copy(KELVO_PROGRAM, temp / "kelvo");
    fs::copy(KELVO_ASSETS, temp / "assets", fs::copy_options::recursive);
    // The damage stays in place from one pass to the next, so the third launch meets three damaged
    // files and has to name the font; the order of this list matters.
    for (const auto* asset : {"sounds/main_theme.mp3", "images/Default.png", "fonts/Benguiat.ttf"}) {
        std::ofstream(temp / "assets" / asset) << "damaged";
        launch({}, {}, temp / "kelvo");
        expectFailure(asset);
    }
}

} // namespace
} // namespace kelvo::test
