/*
 * Exercises the platform layer on the host itself, with real files, sockets, SDL pictures, fonts
 * and a mixer in place of the fakes. Most cases check how a failure is contained: a killed writer,
 * an unwritable directory, a silent host, a missing sound. Each test owns its resources as locals,
 * so they are released in reverse order of declaration when the test ends.
 */
#include "platform/Bitmap.h"
#include "platform/DataDirectory.h"
#include "platform/Fonts.h"
#include "platform/SdlMixer.h"
#include "platform/os.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"

#include <SDL_image.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace kelvo::test {
namespace {

TEST(StoredFiles, AKillAtAnyMomentLeavesTheOldContentOrTheNew) {
    const TempDirectory temp;
    // The two contents differ in length as well as in letter, so a truncated or mixed file equals
    // neither of them.
    const std::array contents{std::string(200'000, 'a'), std::string(300'000, 'b')};
    DataDirectory files(temp / "made/on/demand");
    // Written before the first fork, so a round whose child dies before it writes anything still
    // finds complete content.
    files.write("box.json", contents[0]);

    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test or
            // remove the directory it shares with the parent.
            for (std::size_t turn = 0;; ++turn) {
                files.write("box.json", contents[turn % 2]);
            }
        }
        // The delay grows from 0 to 29 * 370 = 10,730 microseconds, which spreads the kills over
        // different moments of a write.
        std::this_thread::sleep_for(round * 370us);
        kill(writer, SIGKILL);
        // Waiting for the child makes sure that it is gone before the file is read, and leaves no
        // zombie behind.
        waitpid(writer, nullptr, 0);
        const auto content = files.read("box.json");
        ASSERT_TRUE(content == contents[0] || content == contents[1]) << "round " << round;
    }
}

TEST(StoredFiles, WhatCannotBeWrittenLastsForTheRunAndIsReportedOnce) {
    // /dev/null is not a directory, so nothing can be created beneath it, whatever rights the test
    // runs with.
    DataDirectory files("/dev/null/kelvo");
    internal::CaptureStderr();
    files.write("a.json", "1");
    files.write("b.json", "2");
    // The pattern has room for a single newline, at its end, so a second report for b.json would
    // break the match.
    EXPECT_THAT(internal::GetCapturedStderr(), MatchesRegex("[^\n]*/dev/null/kelvo[^\n]*\n"));
    EXPECT_EQ(files.read("a.json"), "1");
    EXPECT_EQ(files.read("c.json"), std::nullopt);
}

TEST(StoredFiles, ADirectoryInAFilesPlaceCountsAsAbsent) {
    const TempDirectory temp;
    std::filesystem::create_directory(temp / "mode.json");
    EXPECT_EQ(DataDirectory(temp.path).read("mode.json"), std::nullopt);
}

TEST(Probe, TellsAListeningPortFromAClosedOne) {
    std::optional<LoopbackListener> listener(std::in_place);
    const auto port = listener->port;
    EXPECT_TRUE(os::canConnect("127.0.0.1", port, 30s));
    // Closes the socket while the number of its port stays known, so the second probe meets a port
    // without a listener.
    listener.reset();
    EXPECT_FALSE(os::canConnect("127.0.0.1", port, 30s));
}

TEST(Probe, GivesUpOnAHostThatDoesNotAnswer) {
    // Once the backlog is full, the kernel leaves further attempts unanswered.
    const LoopbackListener listener(0, 0);
    bool isAnswered = true;
    // How many connections fit even a backlog of 0 is up to the kernel, so the loop goes on until
    // one attempt fails.
    for (int attempt = 0; attempt < 10 && isAnswered; ++attempt) {
        isAnswered = os::canConnect("127.0.0.1", listener.port, 200ms);
    }
    EXPECT_FALSE(isAnswered);
}

TEST(Pictures, TransparentPixelsAtAnEdgeTakeItsColourSoThatScalingLeavesNoDarkFringe) {
    const TempDirectory temp;
    const sdl::Surface drawing(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, Bitmap::format));
    const SDL_Rect patch{3, 2, 2, 3};
    SDL_FillRect(drawing.get(), &patch, SDL_MapRGBA(drawing->format, 250, 200, 10, 255));
    IMG_SavePNG(drawing.get(), (temp / "patch.png").c_str());

    const Bitmap bitmap(temp / "patch.png");
    EXPECT_EQ(sdl::rectOf(bitmap.visible), (Rect{3, 2, 2, 3}));
    // The patch covers columns 3 to 4 and rows 2 to 4. One pixel more on each side gives columns 2
    // to 5 and rows 1 to 5.
    EXPECT_EQ(sdl::rectOf(bitmap.drawn), (Rect{2, 1, 4, 5}));
    EXPECT_FALSE(bitmap.isOpaque);
    // These two pixels touch the patch at a corner and at its right side: they take its colour and
    // keep alpha 0.
    EXPECT_THAT(bitmap.row(1)[2], FieldsAre(250, 200, 10, 0));
    EXPECT_THAT(bitmap.row(3)[5], FieldsAre(250, 200, 10, 0));
}

TEST(Text, IsSetAtTheResolutionAskedFor) {
    Fonts fonts(KELVO_ASSETS "/fonts", "Benguiat");
    const Font font{"Benguiat", 42};
    const std::string line = "Крути ещё раз!";
    EXPECT_NEAR(fonts.render(line, font, 1.125)->w, 1.125 * fonts.width(line, font), 3);
    EXPECT_EQ(fonts.render("", font, 1), nullptr);
}

// LeakSanitizer has the last word on this one.
TEST(Sounds, AreFreedWithTheirOwnerEvenWhileTheyPlay) {
    // Declared before the mixer so that it is destroyed after it.
    const sdl::Shutdown<SDL_Quit> library;
    // The override priority wins over an SDL_AUDIODRIVER variable in the environment, and has to
    // be set before audio is opened.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlMixer mixer(KELVO_ASSETS "/sounds");
    // The loaded sound is a temporary, so it loses its owner at the end of this statement, when
    // the channel has only just started.
    mixer.play(Channel::Music, *mixer.load(Channel::Music, "club_game.mp3"));
    mixer.play(Channel::Effects, *mixer.load(Channel::Effects, "ding.mp3"));
    EXPECT_THAT([&] { mixer.load(Channel::Effects, "missing.mp3"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("missing.mp3")));
}

} // namespace
} // namespace kelvo::test
