/*
 * Drives the engine by hand: each frame advances the clock, then records afresh what is drawn, and
 * waits are built from such frames. Taps go in through the touch dispatcher, and questions about
 * the screen are answered from the last recorded frame alone. Stored values pass through files in
 * memory, in the JSON form that the game reads and writes.
 */
#include "tests/support/TestGame.h"

#include "app/buildSettings.h"
#include "app/config.h"
#include "app/startUp.h"

namespace kelvo {

// Stands in the namespace of Point, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

} // namespace kelvo

namespace kelvo::test {
namespace {

std::string fileOf(const std::string& box) {
    return box == "timesRun" ? "settings.json" : box + ".json";
}

} // namespace

// The casts give both branches of each choice the type of the shared base, which the conditional
// operator needs to yield a reference to either service.
TestGame::TestGame(const Device& device, std::uint64_t seed, Ads ads)
    : engine({device, graphics, mixer, files, system}, config(device).display, seed),
      context{engine, ads == Ads::House ? static_cast<BannerService&>(houseBanners) : banners,
              ads == Ads::House ? static_cast<PopupService&>(housePopups) : popups, buildSettings(),
              config(device).isTall} {}

void TestGame::launch() {
    startUp(context);
    frame();
}

void TestGame::enter(const std::string& sceneName) {
    // No scene yet means that the game has not been started. Later calls keep the running engine
    // and its state.
    if (scene().empty()) {
        startUp(context);
    }
    engine.scenes.changeScene(sceneName);
    frame();
}

void TestGame::frame(Duration elapsed) {
    engine.advance(elapsed);
    // Cleared after the advance and before the draw, so the record holds one frame and nothing
    // from earlier ones.
    graphics.frame.clear();
    engine.draw();
}

void TestGame::wait(Duration time) {
    // Time passes in whole frames, rounded up: 15 ms run two frames, and 0 runs none.
    waitUntil([] { return false; }, time);
}

Duration TestGame::waitUntil(const std::function<bool()>& condition, Duration limit) {
    Duration waited{};
    // The condition is tested before each frame, so one that already holds gives 0 and draws
    // nothing.
    for (; waited < limit && !condition(); waited += frameTime) {
        frame();
    }
    return waited;
}

void TestGame::waitFor(const std::string& sceneName) {
    waitUntil([&] { return scene() == sceneName; });
    // A failed assertion leaves only this function; the calling test goes on after it.
    ASSERT_EQ(scene(), sceneName);
    wait(400ms);
}

void TestGame::tapAt(Point point, TouchId finger) {
    press(point, finger);
    lift(point, finger);
    frame();
}

bool TestGame::sees(const std::string& name) const {
    return std::ranges::find(graphics.frame, name, &Drawn::name) != graphics.frame.end();
}

Drawn TestGame::seen(const std::string& name) const {
    // Searched from the end because later drawings lie on top.
    const auto found = std::ranges::find(graphics.frame.rbegin(), graphics.frame.rend(), name, &Drawn::name);
    if (found == graphics.frame.rend()) {
        throw std::runtime_error(name + " is not on the screen of " + scene());
    }
    return *found;
}

std::vector<std::string> TestGame::pictures() const {
    return names(false);
}

std::vector<std::string> TestGame::texts() const {
    return names(true);
}

std::vector<std::string> TestGame::names(bool ofTexts) const {
    std::vector<std::string> found;
    for (const auto& drawn : graphics.frame) {
        // Only texts are recorded with a font, so an empty font name marks a picture.
        if (drawn.font.name.empty() != ofTexts) {
            found.push_back(drawn.name);
        }
    }
    return found;
}

void TestGame::store(const std::string& box, const std::string& value) {
    files.contents[fileOf(box)] = "{\"" + box + "\":" + value + "}\n";
}

std::string TestGame::stored(const std::string& box) const {
    const std::string& content = files.contents.at(fileOf(box));
    // Takes what stands between the first colon and the last brace: {"language":"russian"} gives
    // "russian" with its quotes. The file must therefore hold a single value. One that was never
    // written makes at() throw above.
    const auto start = content.find(':') + 1;
    return content.substr(start, content.rfind('}') - start);
}

} // namespace kelvo::test
