/*
 * Follows the loading scene from its entry to the mode, with a scripted popup service whose
 * reports the tests send themselves. The time to the mode tells which road was taken: 200 ms
 * without a popup, five seconds when the service is silent, one frame after a report that leaves.
 */
#include "tests/support/TestGame.h"

namespace kelvo::test {
namespace {

constexpr std::array leavingReports{PopupReport::Clicked, PopupReport::NotReceived, PopupReport::Closed};

struct Loading : Test {
    Loading() { game.system.isOnline = true; }

    // A result of one minute is the limit, which means that the mode did not come.
    Duration timeToTheMode() {
        return game.waitUntil([this] { return game.scene() == "kiss_Mode"; }, 1min);
    }
    // Speaks through the newest listener, so a popup must have been asked for before.
    void report(PopupReport report) { game.popups.listeners.back()(report); }

    TestGame game;
};

TEST_F(Loading, OfflineItStartsTheServiceButCreatesNoPopup) {
    game.system.isOnline = false;
    game.enter("load_kiss");
    EXPECT_THAT(game.pictures(), ElementsAre("background_menu.png", "loading.png"));
    EXPECT_EQ(timeToTheMode(), 200ms);
    EXPECT_EQ(game.popups.starts, 1);
    EXPECT_THAT(game.popups.listeners, IsEmpty());
}

TEST_F(Loading, WithoutAPopupItTakesTheOfflineRoad) {
    game.popups.givesPopup = false;
    game.enter("load_kiss");
    EXPECT_EQ(timeToTheMode(), 200ms);
}

TEST_F(Loading, ASilentServiceIsGivenFiveSecondsAndItsLatePopupIsNotShown) {
    game.enter("load_kiss");
    EXPECT_TRUE(game.popups.isShowing());
    EXPECT_EQ(timeToTheMode(), 5s);
    EXPECT_FALSE(game.popups.isShowing());
}

TEST_F(Loading, AReceivedPopupWaitsForAReportThatLeaves) {
    for (const auto leaving : leavingReports) {
        game.enter("load_kiss");
        report(PopupReport::Received);
        EXPECT_EQ(timeToTheMode(), 1min);
        report(leaving);
        EXPECT_EQ(timeToTheMode(), TestGame::frameTime);
    }
}

TEST_F(Loading, OnlyTheFirstReportThatLeavesCountsHoweverEarlyOrLateTheOthersCome) {
    // These reports arrive inside createPopup, before the scene has the popup in its hands.
    game.popups.reportsAtOnce = {PopupReport::Clicked, PopupReport::Closed};
    game.enter("load_kiss");
    EXPECT_FALSE(game.popups.isShowing());
    EXPECT_EQ(timeToTheMode(), TestGame::frameTime);
    // By now the mode is on, so these reports reach the listener of a scene that has been left.
    for (const auto leaving : leavingReports) {
        report(leaving);
        game.wait(250ms);
    }
    game.wait(10s);
    // The banner service is initialised when the mode is built, so a second init would betray a
    // second visit.
    EXPECT_THAT(game.banners.calls, Contains(StartsWith("init")).Times(1)) << "the mode was built again";
}

} // namespace
} // namespace kelvo::test
