#pragma once

#include "platform/HouseAds.h"
#include "scenes/common/Context.h"
#include "tests/support/devices.h"
#include "tests/support/fakes.h"

#include <gmock/gmock.h>

namespace kelvo {

void PrintTo(const Point& point, std::ostream* out); // NOLINT(readability-identifier-naming): GoogleTest's name

} // namespace kelvo

namespace kelvo::test {

using namespace testing;

MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

/// The real engine on a host without a window, on a clock that the test drives. It is played as a player
/// would: by touches, and by what is on the screen.
class TestGame {
public:
    enum class Ads { Scripted, House };
    static constexpr Duration frameTime = 10ms;

    explicit TestGame(const Device& device = iphone, std::uint64_t seed = 1, Ads ads = Ads::Scripted);

    /// Starts the game up, as far as the first frame of the splash. Until then the engine is empty.
    void launch();
    /// Launches if need be, and goes straight to the scene.
    void enter(const std::string& sceneName);
    const std::string& scene() const { return engine.scenes.currentName(); }

    void frame(Duration elapsed = frameTime);
    void wait(Duration time);
    /// Gives the time that it took, or the limit when the condition never held.
    Duration waitUntil(const std::function<bool()>& condition, Duration limit = 20s);
    /// Waits for the scene and for the end of its fade.
    void waitFor(const std::string& sceneName);

    void press(Point point, TouchId finger = 0) { engine.touches.dispatch({finger, TouchPhase::Begin, point}); }
    void drag(Point point, TouchId finger = 0) { engine.touches.dispatch({finger, TouchPhase::Move, point}); }
    void lift(Point point, TouchId finger = 0) { engine.touches.dispatch({finger, TouchPhase::End, point}); }
    /// A touch, and one frame.
    void tapAt(Point point, TouchId finger = 0);
    void tap(const std::string& name, TouchId finger = 0) { tapAt(seen(name).centre, finger); }

    bool sees(const std::string& name) const;
    /// The topmost picture or text of that name in the last frame. Throws when there is none.
    Drawn seen(const std::string& name) const;
    /// From bottom to top.
    std::vector<std::string> pictures() const;
    std::vector<std::string> texts() const;

    /// Writes a box's file; the value is JSON.
    void store(const std::string& box, const std::string& value);
    /// The JSON of the value in a box's file.
    std::string stored(const std::string& box) const;

    RecordingGraphics graphics;
    RecordingMixer mixer;
    MemoryFiles files;
    FakeSystem system;
    RecordingBanners banners;
    ScriptedPopups popups;
    Engine engine;

private:
    std::vector<std::string> names(bool ofTexts) const;

    HouseBanners houseBanners{engine};
    HousePopups housePopups{engine};
    Context context;
};

} // namespace kelvo::test
