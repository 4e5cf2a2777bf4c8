#pragma once

#include "platform/HostOptions.h"
#include "platform/sdl.h"

namespace kelvo {

/// The game's window, and the device that it stands for. It starts SDL, so it must outlive all else of SDL's.
class Window {
public:
    /// Throws when there is no display.
    Window(const HostOptions& options, const std::filesystem::path& icon);

    SDL_Window& handle() const { return *window; }
    const Device& device() const { return facts; }
    /// In the units of pointer events, which on a dense display are larger than pixels.
    Size size() const;
    bool isMinimised() const;

private:
    sdl::Shutdown<SDL_Quit> library;
    Device facts;
    sdl::Owner<SDL_Window, SDL_DestroyWindow> window;
};

} // namespace kelvo
