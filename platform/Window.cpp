/*
 * Starts SDL's video, opens the game's window and works out which device the game believes it runs
 * on. Video comes first, because the desktop's size and the window both depend on it. The device
 * is either taken from the options or described from the machine and the opened window, so it is
 * settled last.
 */
#include "platform/Window.h"

#include "platform/Bitmap.h"
#include "platform/os.h"

#include <cmath>

namespace kelvo {
namespace {

constexpr Size portraitWindow{640, 960};
/// How much of the desktop a window may fill when it has to shrink; the rest is for its frame.
constexpr double desktopShare = 0.92;

void startVideo() {
    bool isStarted = false;
    os::withoutStderr([&] { isStarted = SDL_Init(SDL_INIT_VIDEO) == 0; });
    if (!isStarted) {
        throw sdl::Error("no display");
    }
    // Where it finds no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver without a display is accepted if the hint, which SDL also reads from the
    // environment, asks for one.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw std::runtime_error("no display to open a window on");
    }
}

// Never enlarges. 640 by 960 on a usable desktop of 1280 by 720 has room for 0.75, times 0.92 is
// 0.69, which gives 442 by 662. If the desktop's size is unknown, the wanted size stands.
Size fitToDesktop(Size wanted) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return wanted;
    }
    const double room = scaleToFit(wanted, sdl::sizeOf(desktop.w, desktop.h));
    const double scale = room >= 1 ? 1 : room * desktopShare;
    return {std::round(wanted.width * scale), std::round(wanted.height * scale)};
}

Size wholeScreen() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        throw sdl::Error("no display");
    }
    return sdl::sizeOf(mode.w, mode.h);
}

std::string localeCountry() {
    // A locale may name a language without a country, which gives an empty string, as does having
    // no locale at all.
    const sdl::Owner<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    return locales && locales->country != nullptr ? locales->country : "";
}

} // namespace

Window::Window(const HostOptions& options, const std::filesystem::path& icon) {
    startVideo();
    const Size wanted = options.device ? options.device->pixels : portraitWindow;
    const Size opened = options.fullscreen ? wholeScreen() : fitToDesktop(wanted);
    const Uint32 flags =
        SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    window.reset(
        sdl::require(SDL_CreateWindow("Kelvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(opened.width), static_cast<int>(opened.height), flags),
                     "cannot open a window"));
    // SDL copies the icon, so the bitmap can go at the end of the statement.
    SDL_SetWindowIcon(window.get(), Bitmap(icon).surface.get());

    int width = 0;
    int height = 0;
    // Asked of the finished window, since a dense display has more pixels than the size requested.
    SDL_GetWindowSizeInPixels(window.get(), &width, &height);
    facts = options.device.value_or(Device{os::machineModel(), SDL_GetPlatform(), sdl::sizeOf(width, height)});
    // Set last, so it replaces the country of a device given in the options too.
    facts.country = options.country.value_or(localeCountry());
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return sdl::sizeOf(width, height);
}

// A hidden window counts as minimised, as drawing it would be wasted.
bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

} // namespace kelvo
