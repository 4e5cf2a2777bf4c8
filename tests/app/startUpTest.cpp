/*
 * Launches the game with prepared devices and stored settings, then checks the splash, the timing,
 * the saved language and sound, and the parsing of the command line. Stored values go in and come
 * out as raw JSON text, so strings carry their own quotes and "null" stands for no choice yet. The
 * command line tests need no game and go through a small wrapper around parseOptions.
 */
#include "app/Options.h"
#include "tests/support/TestGame.h"

namespace kelvo::test {
namespace {

TEST(StartUp, TheSplashFitsTheDeviceClassAndTheTitleFollowsAfter2500ms) {
    struct Case {
        Device device;
        Size content;
        Scale scale;
        bool isDoubled = false;
    };
    // Rows that leave out the last member expect no double resolution; only ipadRetina asks for
    // it. The last row has a ratio of 1590 / 1000 = 1.59 and expects the plain 640 by 960 content,
    // unstretched.
    for (const auto& [device, content, scale, isDoubled] : std::vector<Case>{
             {iphone, {640, 960}, 1},
             {iphoneTall, {640, 1136}, {1.14, 1}},
             {ipad, {768, 1024}, {1, 1.1}},
             {ipadRetina, {768, 1024}, {1, 1.1}, true},
             {android, {640, 960}, {1.13, 1.2}},
             {{"iPad mini", "iPhone OS", {768, 1024}}, {768, 1024}, {1.14, 1}},
             {{"Exactly 1.59", "Android", {1000, 1590}}, {640, 960}, 1},
         }) {
        SCOPED_TRACE(nameOf(device));
        TestGame game(device);
        game.launch();
        const Drawn splash = game.seen("Default.png");
        EXPECT_EQ(splash.size, content);
        EXPECT_THAT(splash.scale, IsAt(scale.x, scale.y));
        EXPECT_EQ(game.graphics.askedForDoubleResolution, isDoubled);
        EXPECT_TRUE(game.system.isStatusBarHidden);
        // The elapsed time is compared exactly, so a title that comes even one frame early or late
        // fails.
        EXPECT_EQ(game.waitUntil([&] { return game.scene() == "mainScreen"; }), 2500ms);
        EXPECT_TRUE(game.sees("Default.png")) << "it is faded over";
    }
}

TEST(StartUp, TheCountryDecidesTheLanguageOnTheFirstLaunchOnly) {
    const auto languageAfterLaunch = [](const std::string& country, const std::string& before = "null") {
        TestGame game({"iPhone", "iPhone OS", {640, 960}, country});
        game.store("language", before);
        game.launch();
        return game.stored("language");
    };
    // Codes are matched whole and by case: "UKR" gives Russian, while "UA", "ru" and "RUS" fall to
    // English like any other country.
    for (const auto* country : {"RU", "UKR"}) {
        EXPECT_EQ(languageAfterLaunch(country), R"("russian")") << country;
    }
    for (const auto* country : {"EN", "UA", "ru", "RUS", ""}) {
        EXPECT_EQ(languageAfterLaunch(country), R"("english")") << country;
    }
    // A language that is already stored wins over the country.
    EXPECT_EQ(languageAfterLaunch("RU", R"("english")"), R"("english")");
}

TEST(StartUp, OnlyAStoredOffSilencesTheGame) {
    // An absent setting is filled in with "on". An unknown word such as "loud" is left as it
    // stands and still lets the game be heard.
    for (const auto& [before, after, isHeard] : {std::tuple{"null", R"("on")", true},
                                                 {R"("off")", R"("off")", false},
                                                 {R"("loud")", R"("loud")", true}}) {
        TestGame game;
        game.store("soundEnabler", before);
        game.launch();
        game.waitFor("mainScreen");
        EXPECT_EQ(game.stored("soundEnabler"), after);
        EXPECT_EQ(game.mixer.heard.empty(), !isHeard) << before;
    }
}

std::optional<Options> parse(std::vector<const char*> arguments) {
    // parseOptions gets its arguments as main does, with the program's name in front.
    arguments.insert(arguments.begin(), "kelvo");
    std::ostringstream help;
    return parseOptions(static_cast<int>(arguments.size()), arguments.data(), help);
}

TEST(CommandLine, GivesItsOptionsAndAFreshSeedByDefault) {
    const auto options =
        parse({"--device", "android", "--country", "RU", "--data-dir", "d", "--seed", "7", "--fullscreen"});
    ASSERT_TRUE(options);
    // FieldsAre goes by position, so the values must follow the order of the host's fields, and a
    // new field there needs a matcher here.
    EXPECT_THAT(options->host, FieldsAre(Optional(Field(&Device::platform, "Android")), true, "RU", "d"));
    EXPECT_EQ(options->seed, 7U);
    // Two parses without a seed must differ, or each game would play out alike.
    EXPECT_NE(parse({})->seed, parse({})->seed);
    // Asking for help is no error: the result is empty and nothing is thrown.
    EXPECT_FALSE(parse({"--help"}));
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    // The seeds show that the whole text must be an unsigned number: neither a minus sign nor a
    // trailing letter is let through. "--country" fails for want of its value.
    for (const auto& arguments : std::vector<std::vector<const char*>>{{"--sound"},
                                                                       {"--device", "toaster"},
                                                                       {"--seed", "-1"},
                                                                       {"--seed", "7x"},
                                                                       {"--country"},
                                                                       {"stray"}}) {
        EXPECT_ANY_THROW(parse(arguments)) << arguments.back();
    }
}

} // namespace
} // namespace kelvo::test
