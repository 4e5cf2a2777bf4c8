/*
 * Runs whole scenes on several devices and judges the layout by the pictures in the drawn frame.
 * One test samples frames over time and demands that the named controls stay on the screen and
 * apart from each other; the other demands that the first picture drawn covers the screen.
 */
#include "tests/support/TestGame.h"

namespace kelvo::test {
namespace {

bool isInside(const Rect& inner, const Rect& outer) {
    // The outer rectangle grows by 0.005 on every side, so that rounding in scaled positions does
    // not count as sticking out.
    const Rect tolerant = Rect::centredOn(outer.centre(), {outer.width + 0.01, outer.height + 0.01});
    return tolerant.contains({inner.x, inner.y}) && tolerant.contains({inner.right(), inner.bottom()});
}

/// Watches the visible pixels of the real pictures through more than a whole pulse.
void expectApartAndOnScreen(TestGame& game, const std::vector<std::string>& names) {
    // After a second to settle, thirty looks 50 ms apart cover 1.5 s of movement.
    game.wait(1s);
    for (int look = 0; look < 30; ++look) {
        game.wait(50ms);
        std::vector<Drawn> earlier;
        for (const auto& drawn : game.graphics.frame) {
            if (std::ranges::count(names, drawn.name) == 0) {
                continue;
            }
            ASSERT_TRUE(isInside(drawn.seen, game.engine.screen.bounds())) << drawn.name;
            // Each picture is compared with those drawn before it in the same frame, which tests
            // every pair once.
            for (const auto& other : earlier) {
                ASSERT_TRUE(drawn.seen.intersection(other.seen).isEmpty())
                    << drawn.name << " touches " << other.name;
            }
            earlier.push_back(drawn);
        }
        // Without this a missing picture would pass unnoticed. A name that is drawn several times
        // must be listed as often, as switch.png is.
        ASSERT_EQ(earlier.size(), names.size());
    }
}

TEST(Layout, NoControlTouchesAnotherOrLeavesTheScreen) {
    for (const auto& device : allDevices) {
        SCOPED_TRACE(nameOf(device));
        TestGame game(device, 1, TestGame::Ads::House);
        game.enter("mainScreen");
        game.tap("settings.png");
        expectApartAndOnScreen(game,
                               {"playBtn.png", "american.png", "settings.png", "infoBtn.png", "musicOn.png"});

        game.enter("menu");
        expectApartAndOnScreen(game, {"switch.png", "switch.png", "switch.png", "switch.png", "backBtn.png",
                                      "playGameBtn.png", "text_back.png", "text_back.png"});

        for (const auto& [scene, prompt] : {std::pair{"alko_Mode", "kelvo.png"},
                                            {"kiss_Mode_rus", "kelvo2_rus.png"},
                                            {"crazy_Mode", "kelvo3.png"}}) {
            game.enter(scene);
            std::vector<std::string> names{"menuBtn.png", "ruleBtn.png", prompt};
            // The banner is expected only off the desktop. Where it is listed, it must also keep
            // clear of the buttons and the prompt.
            if (device.platform != desktop.platform) {
                names.emplace_back("adBanner.png");
            }
            expectApartAndOnScreen(game, names);
        }
    }
}

TEST(Layout, EveryBackgroundCoversAPhonesOrTabletsWholeScreen) {
    for (const auto& device : {iphone, iphoneTall, ipad, android}) {
        TestGame game(device);
        for (const auto* scene :
             {"intro_screen", "mainScreen", "loading_menu", "menu", "load_kiss", "kiss_Mode"}) {
            game.enter(scene);
            // Here the screen is the inner rectangle and the background the outer one, so a
            // background may overhang but not fall short. It has to be the first picture of the
            // frame.
            EXPECT_TRUE(isInside(game.engine.screen.bounds(), game.graphics.frame.front().seen))
                << scene << " on " << nameOf(device);
        }
    }
}

} // namespace
} // namespace kelvo::test
