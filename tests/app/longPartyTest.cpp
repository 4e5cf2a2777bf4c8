#include "tests/support/TestGame.h"

#include <set>

namespace kelvo::test {
namespace {

/// Touches, drags, cancels and stalls at random, with up to three fingers, while the pop-up service says
/// whatever it likes whenever it likes.
class RandomPlayer {
public:
    RandomPlayer(TestGame& playedGame, std::uint64_t seed) : game(playedGame), dice(seed) {}

    void act() {
        const TouchId finger = dice.between(0, 2);
        const int roll = dice.between(1, 100);
        if (roll <= 30) {
            const Point point = aim();
            game.press(point, finger);
            game.lift(point, finger);
        } else if (roll <= 50) {
            game.press(fingers[finger] = aim(), finger);
        } else if (roll <= 68) {
            game.drag(fingers[finger] = aim(), finger);
        } else if (roll <= 86) {
            game.lift(fingers[finger], finger);
        } else if (roll <= 90) {
            game.engine.touches.dispatch({finger, TouchPhase::Cancel, fingers[finger]});
        } else if (roll <= 92) {
            game.engine.touches.cancelAll();
        } else if (roll <= 96) {
            game.engine.alerts.dismiss();
        } else {
            meddleWithPopups();
        }
    }

    /// Often none, so that several touches fall into one frame; now and then a long stall.
    std::vector<Duration> pause() {
        const int roll = dice.between(1, 100);
        if (roll <= 30) {
            return {};
        }
        return roll <= 98 ? std::vector{Duration(dice.between(1, 150))} : std::vector<Duration>(60, 5s);
    }

private:
    template <class List> const auto& oneOf(const List& list) {
        return list[static_cast<std::size_t>(dice.between(0, static_cast<int>(list.size()) - 1))];
    }

    Point aim() {
        if (dice.between(1, 3) > 1) {
            const Drawn& target = oneOf(game.graphics.frame);
            // The ways out are seldom aimed at, or no spin would ever come to its end.
            const bool leaves = target.name == "menuBtn.png" || target.name == "ruleBtn.png";
            if (!leaves || dice.between(1, 6) == 1) {
                return target.centre;
            }
        }
        const Rect screen = game.engine.screen.bounds();
        return {screen.x + screen.width * dice.between(0, 1000) / 1000,
                screen.y + screen.height * dice.between(0, 1000) / 1000};
    }

    void meddleWithPopups() {
        const auto report = [this] { return static_cast<PopupReport>(dice.between(0, 3)); };
        ScriptedPopups& popups = game.popups;
        game.system.isOnline = dice.between(1, 5) > 1;
        popups.givesPopup = dice.between(1, 5) > 1;
        popups.reportsAtOnce.resize(static_cast<std::size_t>(dice.between(0, 2)));
        std::ranges::generate(popups.reportsAtOnce, report);
        if (!popups.listeners.empty()) {
            popups.listeners.back()(report());
            oneOf(popups.listeners)(report());
        }
    }

    TestGame& game;
    Random dice;
    std::map<TouchId, Point> fingers;
};

bool isInAMode(const TestGame& game) {
    return game.scene().find("_Mode") != std::string::npos;
}

/// Checks what must hold in every frame, judging by the screen.
class Referee {
public:
    void watch(const TestGame& game, Duration elapsed) {
        scenes.insert(game.scene());
        ASSERT_LE(game.engine.frameListeners.pendingCount(), 1U) << "more than one VolumeSync";

        // Within one card each line lies lower than the last, so a line that does not begins another card.
        std::vector<double> rows;
        for (const auto& drawn : game.graphics.frame) {
            if (drawn.font.size == 42) {
                ASSERT_TRUE(rows.empty() || drawn.centre.y > rows.back()) << "more than one card";
                rows.push_back(drawn.centre.y);
            }
        }
        cards += !rows.empty() && !wasCardUp ? 1 : 0;
        wasCardUp = !rows.empty();

        const bool isSlowed = game.engine.transitions.speedFactor() != 1;
        ASSERT_FALSE(isSlowed && (!isInAMode(game) || wasCardUp)) << "slowed outside a spin";
        slowedFor = isSlowed ? slowedFor + std::min<Duration>(elapsed, 100ms) : 0ms;
        ASSERT_LT(slowedFor, 8200ms) << "slowed for longer than a spin lasts";
    }

    std::set<std::string> scenes;
    int cards = 0;

private:
    bool wasCardUp = false;
    Duration slowedFor{};
};

/// Plays sensibly from wherever the game is to a drawn card, which proves that there was a way on.
void expectAWayToACard(TestGame& game) {
    game.engine.touches.cancelAll();
    const auto tapIfSeen = [&](const std::string& name) {
        if (game.sees(name)) {
            game.tap(name);
        }
    };
    game.frame();
    game.engine.alerts.dismiss();
    game.wait(300ms);
    tapIfSeen("okBtn.png");
    game.wait(300ms);
    for (int second = 0; second < 40 && !game.sees("okBtn.png"); ++second) {
        game.engine.alerts.dismiss();
        tapIfSeen("playBtn.png");
        tapIfSeen("playGameBtn.png");
        if (game.popups.isShowing()) {
            game.popups.listeners.back()(PopupReport::Closed);
        }
        if (isInAMode(game)) {
            game.tapAt(game.engine.screen.centre());
        }
        for (int frame = 0; frame < 10; ++frame) {
            game.frame(100ms);
        }
    }
    ASSERT_TRUE(game.sees("okBtn.png")) << "stuck in " << game.scene();
    ASSERT_EQ(game.engine.transitions.speedFactor(), 1);
}

struct LongParty : TestWithParam<Device> {};

TEST_P(LongParty, ARandomPlayerCannotBreakTheGame) {
    // To look further afield, or to repeat a failure: KELVO_TEST_SEED=N ctest --preset check -R RandomPlayer
    const char* const chosenSeed = std::getenv("KELVO_TEST_SEED");
    const auto seed =
        chosenSeed != nullptr ? std::stoull(chosenSeed) : static_cast<std::uint64_t>(GetParam().pixels.height);
    // Printed first, because a sanitizer's failure ends the process on the spot.
    std::cerr << "seed " << seed << " on " << nameOf(GetParam()) << '\n';
    TestGame game(GetParam(), seed);
    RandomPlayer player(game, seed + 1);
    Referee referee;
    game.launch();

    for (int action = 1; action <= 25'000 && !HasFatalFailure(); ++action) {
        player.act();
        for (const Duration elapsed : player.pause()) {
            game.frame(elapsed);
            referee.watch(game, elapsed);
        }
        if (action % 250 == 0) {
            expectAWayToACard(game);
            referee.watch(game, 0ms);
        }
    }
    EXPECT_GE(referee.scenes.size(), 14U) << "the player hardly got around";
    EXPECT_GE(referee.cards, 150);
}

INSTANTIATE_TEST_SUITE_P(On, LongParty, Values(iphone, iphoneTall, ipad, android, desktop));

TEST(ManyVisits, LeaveNothingBehind) {
    TestGame game(iphone, 1, TestGame::Ads::House);
    game.system.isOnline = true;
    game.store("timesRun", "20");
    game.enter("mainScreen");

    // Ten visits, through a spin that is left half-way.
    const auto goRound = [&] {
        game.tap("playBtn.png");
        game.waitFor("menu");
        game.tap("playGameBtn.png");
        game.tap("adClose.png");
        game.waitFor("alko_Mode");
        game.tap("vodka.png");
        game.wait(1500ms);
        game.tap("menuBtn.png");
        game.waitFor("menu");
        game.tap("backBtn.png");
        game.waitFor("mainScreen");
        for (const auto* flag : {"american.png", "russian.png"}) {
            game.tap(flag);
            game.wait(400ms);
        }
    };
    const auto countAfterRounds = [&](int rounds) {
        while (rounds-- > 0) {
            goRound();
        }
        const Engine& engine = game.engine;
        return std::tuple{game.graphics.liveTextures(),         game.mixer.liveSounds(),
                          engine.frameListeners.pendingCount(), engine.timers.pendingCount(),
                          engine.transitions.recordCount(),     engine.overlay->members().size(),
                          engine.scenes.view->members().size()};
    };
    const auto afterTwenty = countAfterRounds(2);
    EXPECT_EQ(countAfterRounds(18), afterTwenty);
}

} // namespace
} // namespace kelvo::test
