// Measures what the game costs on the real host, as an iPhone. Start it with benchmark/run.

#include "app/Game.h"
#include "platform/SdlHost.h"
#include "platform/report.h"
#include "platform/sdl.h"
#include "scenes/common/gameFont.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

namespace kelvo {
namespace {

// One second becomes a Duration before the division, since whole seconds divided by 60 would give
// zero. The result is about 16.67 ms.
constexpr Duration frameTime = Duration(1s) / Engine::framesPerSecond;
// An odd number, so the median of the repeats is the true middle one: index 20 of 41.
constexpr int repeats = 41;

template <class Work> Duration timeOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

// Takes a copy, because sorting would disturb the caller's order. The list must not be empty; with
// an even count, such as 680, it gives the upper of the two middle values, index 340.
Duration median(std::vector<Duration> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// Holds a real host and a game with the fixed seed 1, so that runs can be compared. Each public
// method enters the scenes it needs, measures them and prints its own table.
class Benchmark {
public:
    explicit Benchmark(const std::string& dataDirectory)
        : sdl({.device = Device{"iPhone", "iPhone OS", {640, 960}}, .dataDirectory = dataDirectory}, gameFont),
          game(sdl.host(), 1) {}

    /// Plays whole turns of the busiest mode without drawing them.
    void gameLogic() {
        enter("alko_Mode");
        // The same frame of each turn does the same work, so its median is free of the machine's hiccups.
        constexpr std::size_t dismissal = 620;
        // One list for each of the 680 frames of a turn, about 11.3 seconds of game time. Each
        // list gathers 41 timings, one from every turn.
        std::vector<std::vector<Duration>> frames(dismissal + 60);
        for (int turn = 0; turn < repeats; ++turn) {
            for (std::size_t frame = 0; frame < frames.size(); ++frame) {
                frames[frame].push_back(timeOf([&] {
                    // Frame 0 taps the middle of the 640 x 960 area and frame 620 a point 160
                    // lower. The taps lie inside the timed work, so their handling counts towards
                    // their frame.
                    if (frame == 0 || frame == dismissal) {
                        const Point point{320, frame == 0 ? 480.0 : 640.0};
                        engine.touches.dispatch({0, TouchPhase::Begin, point});
                        engine.touches.dispatch({0, TouchPhase::End, point});
                    }
                    engine.advance(frameTime);
                }));
            }
        }
        std::vector<Duration> typical(frames.size());
        std::ranges::transform(frames, typical.begin(), median);

        std::printf("Game logic per frame (target: under 1 %% of a frame)\n");
        // `median` sorts its own copy, so `typical` is still in frame order and index 620 is still
        // the dismissal.
        for (const auto& [name, time] : {std::pair{"ordinary frame", median(typical)},
                                         {"dismissal", typical[dismissal]},
                                         {"dearest frame", std::ranges::max(typical)}}) {
            // Dividing two durations gives a plain number: 0.1667 ms of a 16.67 ms frame prints as
            // 1 %.
            std::printf("  %-15s %7.4f ms  %5.3f %%\n", name, time.count(), 100 * time / frameTime);
        }
    }

    void sceneBuilding() {
        std::printf(
            "Building a mode scene and drawing its first frame (target: at most 1.5 x decoding + a frame)\n");
        measureBuild("alko_Mode", {"alko_back", "wheelAnim", "kelvo", "light"});
        measureBuild("kiss_Mode", {"kiss_back", "wheel2", "kelvo2"});
        measureBuild("crazy_Mode", {"crazy_back", "wheel3", "kelvo3"});
    }

    /// Counts the frames from a pointer's move to a change in the window's pixels.
    void dragLatency() {
        enter("kiss_Mode");
        // The press is 200 above the middle of the window and the move ends 200 to its right, a
        // quarter turn about (320, 480). Both go through SDL's queue, so the host's own input
        // handling is part of what is measured.
        SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 320, .y = 280}};
        SDL_PushEvent(&press);
        frame();
        // Taken after the press has had its frame, so a change made by the press is not mistaken
        // for the drag.
        const auto before = middleOfTheWindow();

        SDL_Event move{.motion = {.type = SDL_MOUSEMOTION, .x = 520, .y = 480}};
        SDL_PushEvent(&move);
        int frames = 0;
        // The pixels are compared before each frame is run, so a change drawn by the first frame
        // counts as 1. The search gives up after 60 frames, one second.
        for (; frames < Engine::framesPerSecond && middleOfTheWindow() == before; ++frames) {
            frame();
        }
        std::printf("A drag shows on screen after %d frame(s) (target: 1)\n", frames);
    }

private:
    void frame() { sdl.runFrame(engine, frameTime); }
    void enter(const std::string& scene) {
        engine.scenes.changeScene(scene);
        frame();
    }

    void measureBuild(const std::string& scene, std::vector<std::string> pictures) {
        // These are decoded for every mode, on top of the pictures that the caller names.
        pictures.insert(pictures.end(), {"menuBtn", "ruleBtn", "okBtn", "dialogBack", "vodka", "adBanner"});
        const auto images = sdl::takePath(SDL_GetBasePath()) / "assets/images";
        const auto decodeAll = [&] {
            for (const auto& name : pictures) {
                // Each surface is freed at once, so this times reading and decoding the files
                // without making textures.
                SDL_FreeSurface(sdl::require(IMG_Load((images / (name + ".png")).c_str()), name));
            }
        };

        std::vector<Duration> building, decoding, drawing;
        for (int repeat = 0; repeat < repeats; ++repeat) {
            building.push_back(timeOf([&] { enter(scene); }));
            // The first few frames after a build are not ordinary ones.
            for (int settling = 0; settling < 5; ++settling) {
                frame();
            }
            drawing.push_back(timeOf([&] { frame(); }));
            // Decoding is timed in the same round as building, so both medians come from the same
            // stretch of the run.
            decoding.push_back(timeOf(decodeAll));
            // Out by the menu button, so that nothing of the scene stays loaded.
            engine.touches.dispatch({0, TouchPhase::Begin, {49, 53}});
            engine.touches.dispatch({0, TouchPhase::End, {49, 53}});
            frame();
        }
        // With 20 ms of decoding and a 2 ms frame, the allowance would be 1.5 x 20 + 2 = 32 ms.
        std::printf("  %-15s %5.1f ms  allowed %5.1f ms  (decoding %.1f ms, frame %.1f ms)\n", scene.c_str(),
                    median(building).count(), (1.5 * median(decoding) + median(drawing)).count(),
                    median(decoding).count(), median(drawing).count());
    }

    static std::vector<Uint32> middleOfTheWindow() {
        // A square of 400 centred on (320, 480), the middle of the 640 x 960 window.
        const SDL_Rect area{120, 280, 400, 400};
        std::vector<Uint32> pixels(static_cast<std::size_t>(area.w * area.h));
        SDL_Renderer* renderer = sdl::require(SDL_GetRenderer(SDL_GL_GetCurrentWindow()), "no renderer");
        // The format takes four bytes a pixel, so a row of 400 is 1600 bytes and fits the vector's
        // `Uint32` elements without gaps.
        SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGB888, pixels.data(), area.w * 4);
        return pixels;
    }

    // Declared before the game, which is built on this host and must be destroyed first.
    SdlHost sdl;
    Game game;
    Engine& engine = game.engine;
};

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    try {
        if (argc != 2) {
            throw std::invalid_argument("usage: kelvo_benchmark DATA_DIRECTORY");
        }
        kelvo::Benchmark benchmark(argv[1]);
        benchmark.sceneBuilding();
        benchmark.gameLogic();
        benchmark.dragLatency();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        kelvo::report(error.what());
        return EXIT_FAILURE;
    }
}
