#pragma once

#include "engine/Geometry.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace kelvo::sdl {

/// Owns a C handle, and frees it with the function `free`.
template <auto free> struct Deleter {
    template <class Handle> void operator()(Handle* handle) const { free(handle); }
};
template <class Handle, auto free> using Owner = std::unique_ptr<Handle, Deleter<free>>;

using Surface = Owner<SDL_Surface, SDL_FreeSurface>;
using Texture = Owner<SDL_Texture, SDL_DestroyTexture>;

/// Says what could not be done, and adds SDL's reason.
struct Error : std::runtime_error {
    explicit Error(const std::string& failure) : std::runtime_error(failure + ": " + SDL_GetError()) {}
};

/// Passes a handle through, unless it is null.
template <class Handle> Handle* require(Handle* handle, const std::string& failure) {
    if (handle == nullptr) {
        throw Error(failure);
    }
    return handle;
}

/// Takes over a path that SDL has allocated; empty for a null pointer.
inline std::filesystem::path takePath(char* path) {
    const Owner<char, SDL_free> owner(path);
    return path != nullptr ? path : "";
}

inline Size sizeOf(int width, int height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

/// With `density` pixels to a unit.
inline Rect rectOf(const SDL_Rect& pixels, double density = 1) {
    return {pixels.x / density, pixels.y / density, pixels.w / density, pixels.h / density};
}

/// Calls a library's shut-down function at the end of a lifetime.
template <auto shutDown> struct Shutdown {
    Shutdown() = default;
    Shutdown(const Shutdown&) = delete;
    Shutdown& operator=(const Shutdown&) = delete;
    ~Shutdown() { shutDown(); }
};

} // namespace kelvo::sdl
