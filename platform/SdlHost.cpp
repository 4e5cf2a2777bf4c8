/*
 * Ties the window, graphics, sound, files and system services together for the engine, and drives
 * it frame by frame. The engine gets its services through `host()`; the loop then feeds it events,
 * advances it by the time that has passed and draws it. Closing the window ends the loop before
 * that frame is advanced or drawn.
 */
#include "platform/SdlHost.h"

#include "platform/DataDirectory.h"
#include "platform/SdlGraphics.h"
#include "platform/SdlMixer.h"
#include "platform/Window.h"
#include "platform/input.h"
#include "platform/os.h"

#include <thread>
#include <utility>

namespace kelvo {
namespace {

class SdlSystem final : public System {
public:
    explicit SdlSystem(SDL_Window& gameWindow) : window(gameWindow) {}

    void hideStatusBar() override {
        // Only phones and tablets have one, and there SDL hides it for a full-screen window.
        const std::string_view platform = SDL_GetPlatform();
        if (platform == "iOS" || platform == "Android") {
            SDL_SetWindowFullscreen(&window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    }

    void openUrl(const std::string& address) override { SDL_OpenURL(address.c_str()); }

    // The caller is held up until there is an answer, for about 950 milliseconds at worst.
    bool canConnect(const std::string& host, std::uint16_t port) override {
        return os::canConnect(host, port, 950ms);
    }

private:
    SDL_Window& window;
};

// A directory from the options wins. Otherwise SDL names the user's folder for the program, and
// creates it if need be.
std::filesystem::path dataPath(const HostOptions& options) {
    return options.dataDirectory ? std::filesystem::path(*options.dataDirectory)
                                 : sdl::takePath(SDL_GetPrefPath("", "Kelvo"));
}

} // namespace

struct SdlHost::Parts {
    Parts(const HostOptions& options, const std::string& font, const std::filesystem::path& assets)
        : window(options, assets / "images/icon2x.png"), graphics(window.handle(), assets, font),
          mixer(assets / "sounds"), files(dataPath(options)), system(window.handle()) {}

    // Stays first: members are built in this order and destroyed in reverse, and the window starts
    // and shuts down SDL for the others.
    Window window;
    SdlGraphics graphics;
    SdlMixer mixer;
    DataDirectory files;
    SdlSystem system;
};

SdlHost::SdlHost(const HostOptions& options, const std::string& font)
    : parts(std::make_unique<Parts>(options, font, sdl::takePath(SDL_GetBasePath()) / "assets")) {
    // The click that brings the window to the front is a touch like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

// Defined here, where `Parts` is complete, as the `unique_ptr` needs that to delete it.
SdlHost::~SdlHost() = default;

Host SdlHost::host() {
    return {parts->window.device(), parts->graphics, parts->mixer, parts->files, parts->system};
}

void SdlHost::run(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    // The second is converted to clock ticks before the division, which would otherwise round down
    // to 0 in whole seconds.
    constexpr auto framePeriod = Clock::duration(1s) / Engine::framesPerSecond;

    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    // `exchange` returns the start of the previous frame and stores this one's, so the first frame
    // has an elapsed time of zero.
    for (auto now = lastFrame; runFrame(engine, now - std::exchange(lastFrame, now)); now = Clock::now()) {
        // Frames that were missed are not made up for.
        nextFrame = std::max(nextFrame + framePeriod, Clock::now());
        // With a period of 20 ms and a frame due at 100 that ends at 130, the next is due at 130,
        // not 120, and the sleep returns at once.
        std::this_thread::sleep_until(nextFrame);
    }
}

bool SdlHost::runFrame(Engine& engine, Duration elapsed) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        handleInput(event, parts->window.size(), engine);
    }
    engine.advance(elapsed);
    // A minimised game still advances; just the drawing is left out.
    if (!parts->window.isMinimised()) {
        parts->graphics.drawFrame(engine);
    }
    return true;
}

} // namespace kelvo
