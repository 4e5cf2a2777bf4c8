#pragma once

#include "engine/Geometry.h"
#include "tests/support/TempDirectory.h"
#include "tests/window/Process.h"

namespace kelvo::test {

/// A picture of the game, and how it should lie on the desktop.
struct Sight {
    std::string file;
    Point centre;
    Scale smallest = 1; ///< A pulsing picture may have any scale from this...
    double growth = 1;  ///< ...to this many times as much.
    double rotation = 0;
};

/// An X server of its own, with a pointer to move and a screen to look at.
class Desktop {
public:
    Desktop(int width, int height);

    /// The value for DISPLAY.
    const std::string& name() const { return display; }

    void xdotool(std::vector<std::string> arguments) const;
    void moveTo(Point point) const;
    void click(Point point) const;

    /// A condition that holds whenever the picture's opaque pixels are on the screen.
    std::function<bool()> lookFor(const Sight& sight) const;
    /// The share of the area's pixels that are nearly black.
    double inkIn(const Rect& area) const;
    /// Waits until the screen has changed so often that a fade which was nearly over must be over.
    bool awaitMotion() const;

private:
    TempDirectory temp;
    Process server;
    std::string display;
};

} // namespace kelvo::test
