/*
 * Runs a private virtual X server and gives the tests eyes and hands on it. The server keeps its
 * screen in a file in the temporary directory; each look reads that file afresh and compares its
 * pixels with a picture, counts dark ones or detects change. The pointer is moved by running
 * xdotool against the same display, so the constructor must learn the display's number before
 * anything else can work.
 */
#include "tests/window/Desktop.h"

#include "platform/Bitmap.h"

#include <arpa/inet.h>

#include <cmath>
#include <cstring>
#include <utility>

namespace kelvo::test {
namespace {

/// The screen as Xvfb keeps it in a file: a header of big-endian numbers, a colour table, and BGRX pixels.
class Screenshot {
public:
    explicit Screenshot(const TempDirectory& directory) : bytes(contentOf(directory / "Xvfb_screen0")) {}

    /// Nothing beyond the screen's edge.
    std::optional<SDL_Color> at(Point point) const {
        // The check is made before the casts below, which cut off fractions: a point at -0.5 would
        // otherwise count as column 0.
        if (point.x < 0 || point.y < 0 || point.x >= field(4) || point.y >= field(5)) {
            return std::nullopt;
        }
        const std::size_t start = field(0) + std::size_t{12} * field(19);
        // Rows are found by the header's bytes per line, not by width * 4, since rows may be
        // padded.
        const auto offset =
            start + static_cast<std::size_t>(point.y) * field(12) + static_cast<std::size_t>(point.x) * 4;
        // The cast keeps bytes above 127 from becoming negative where `char` is signed.
        const auto level = [&](std::size_t channel) { return static_cast<Uint8>(bytes[offset + channel]); };
        return SDL_Color{level(2), level(1), level(0), 255};
    }

    std::string bytes;

private:
    std::uint32_t field(std::size_t index) const {
        std::uint32_t value = 0;
        // Copying avoids reading a number through a pointer that may not be aligned for it.
        std::memcpy(&value, &bytes[4 * index], sizeof value);
        return ntohl(value);
    }
};

/// Whether nearly all of a grid of the picture's opaque pixels have about their colour on the screen.
bool matches(const Bitmap& picture, const Transform& toScreen, const Screenshot& screen) {
    const SDL_Rect& area = picture.visible;
    int looked = 0;
    int alike = 0;
    // The step limits the grid to 40 rows, and likewise columns: a height of 400 gives a step of
    // 11 and 37 rows, one below 40 takes every row.
    for (int y = area.y; y < area.y + area.h; y += 1 + area.h / 40) {
        for (int x = area.x; x < area.x + area.w; x += 1 + area.w / 40) {
            const SDL_Color own = picture.row(y)[x];
            // Takes the pixel's centre relative to the middle of the whole picture, not of its
            // visible part: in a picture 100 wide, column 0 is at -49.5.
            const auto shown = screen.at(
                toScreen(Point{x + 0.5 - picture.surface->w / 2.0, y + 0.5 - picture.surface->h / 2.0}));
            if (own.a == 255 && shown) {
                ++looked;
                alike +=
                    std::abs(own.r - shown->r) + std::abs(own.g - shown->g) + std::abs(own.b - shown->b) < 60
                        ? 1
                        : 0;
            }
        }
    }
    // A picture that is mostly off the screen yields too few pixels to prove anything. Of 1000
    // pixels, at least 701 must agree, which leaves room for smoothed edges and things lying on
    // top.
    return looked > 100 && alike > 0.7 * looked;
}

std::string wholeNumber(double number) {
    // `std::to_string` on the double itself would give "320.000000".
    return std::to_string(std::lround(number));
}

} // namespace

// The directory is declared before the server, so it exists when the server starts and is removed
// only after it has ended. Without -noreset the server would reset itself whenever its last client
// left, as each xdotool run does.
Desktop::Desktop(int width, int height)
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", temp.path, "-screen", "0",
              std::to_string(width) + "x" + std::to_string(height) + "x24"},
             temp / "log") {
    // When it is ready it prints its number, on a line among any warnings.
    const auto isReady = [this] {
        std::istringstream log(contentOf(temp / "log"));
        // A last line without its line break sets eof and is ignored, so a half-written "1" of
        // "12" is not taken for the number.
        for (std::string line; std::getline(log, line) && !log.eof();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
                display = ":" + line;
            }
        }
        return !display.empty();
    };
    if (!eventually(isReady)) {
        throw std::runtime_error("Xvfb did not start: " + contentOf(temp / "log"));
    }
}

void Desktop::xdotool(std::vector<std::string> arguments) const {
    // `env` sets DISPLAY for this command alone and leaves the test's own environment as it is.
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + display, "xdotool"});
    if (Process(arguments, temp / "xdotool").wait() != 0) {
        throw std::runtime_error("xdotool failed: " + contentOf(temp / "xdotool"));
    }
}

void Desktop::moveTo(Point point) const {
    xdotool({"mousemove", wholeNumber(point.x), wholeNumber(point.y)});
}

void Desktop::click(Point point) const {
    moveTo(point);
    xdotool({"click", "1"});
}

std::function<bool()> Desktop::lookFor(const Sight& sight) const {
    // The picture is loaded once and shared by copies of the function, while the screen is read on
    // each call. The captured `this` means that the desktop must outlive the function.
    return [this, sight, picture = std::make_shared<Bitmap>(KELVO_ASSETS "/images/" + sight.file)] {
        const Screenshot screen(temp);
        constexpr double step = 0.005;
        // Counting whole steps, with half a step to spare, keeps rounding from losing the last
        // scale: a growth of 1.1 tries 21 scales from 1 to 1.1.
        for (int steps = 0; 1 + steps * step <= sight.growth + step / 2; ++steps) {
            const double growth = 1 + steps * step;
            const Scale scale{sight.smallest.x * growth, sight.smallest.y * growth};
            if (matches(*picture, Transform::placing(sight.centre, scale, sight.rotation), screen)) {
                return true;
            }
        }
        return false;
    };
}

double Desktop::inkIn(const Rect& area) const {
    const Screenshot screen(temp);
    int ink = 0;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const auto pixel = screen.at({area.x + x, area.y + y});
            ink += pixel && pixel->r + pixel->g + pixel->b < 30 ? 1 : 0;
        }
    }
    // Pixels beyond the screen count as area but not as ink.
    return ink / (area.width * area.height);
}

bool Desktop::awaitMotion() const {
    std::string last;
    int changes = 0;
    return eventually([&] {
        const std::string before = std::exchange(last, Screenshot(temp).bytes);
        // The first look differs from the empty start and counts too. With 20ms between looks, 26
        // changes take at least half a second.
        changes += before != last ? 1 : 0;
        return changes > 25;
    });
}

} // namespace kelvo::test
