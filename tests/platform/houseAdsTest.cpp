/*
 * Plays the house advertisements in the real loading and mode scenes, with a TestGame that is
 * built for them instead of the scripted services. The popup holds the loading scene until it is
 * touched, and the banner lies over the mode until the menu button is pressed.
 */
#include "tests/support/TestGame.h"

namespace kelvo::test {
namespace {

TEST(HouseAds, ThePopupWaitsForThePlayerAndEitherTouchLeadsToTheMode) {
    for (const auto& [device, target] : {std::pair{iphone, "adClose.png"}, {android, "adPopup.png"}}) {
        TestGame game(device, 1, TestGame::Ads::House);
        game.system.isOnline = true;
        game.enter("load_kiss");
        game.tapAt({5, 5});
        // Twice the five seconds that a silent popup service is given, so it is the popup that
        // holds the scene.
        game.wait(10s);
        EXPECT_EQ(game.scene(), "load_kiss");
        game.tap(target);
        EXPECT_EQ(game.scene(), "kiss_Mode");
        EXPECT_FALSE(game.sees("adPopup.png"));
    }
}

TEST(HouseAds, APlatformWithoutIdentifiersGoesStraightToAModeWithoutABanner) {
    TestGame game(desktop, 1, TestGame::Ads::House);
    game.system.isOnline = true;
    game.enter("load_kiss");
    game.frame();
    EXPECT_EQ(game.scene(), "kiss_Mode");
    EXPECT_THAT(game.pictures(), Each(Not(StartsWith("ad"))));
}

TEST(HouseAds, ASecondBannerReplacesTheFirstAndTheMenuButtonHidesIt) {
    // An iPhone model under Android: for this mixture the mode loads two banners, hence the two
    // lines on the error output.
    TestGame game({"iPhone", "Android", {640, 960}}, 1, TestGame::Ads::House);
    internal::CaptureStderr();
    game.enter("kiss_Mode");
    EXPECT_EQ(internal::GetCapturedStderr(), "ads loaded\nads loaded\n");
    EXPECT_THAT(game.pictures(), Contains("adBanner.png").Times(1));
    game.tap("menuBtn.png");
    EXPECT_FALSE(game.sees("adBanner.png"));
}

} // namespace
} // namespace kelvo::test
