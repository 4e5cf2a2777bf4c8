/*
 * Turns the command line into one Options value with CLI11. The parser writes through callbacks
 * and bound variables into the same local object, so what was set there before parsing stands for
 * each option not given. A request for help ends the reading without a value, while other parse
 * errors leave as exceptions.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <random>

namespace kelvo {
namespace {

std::map<std::string, Device> knownDevices() {
    return {
        {"iphone", {"iPhone", "iPhone OS", {640, 960}}},
        {"iphone-tall", {"iPhone", "iPhone OS", {640, 1136}}},
        {"ipad", {"iPad", "iPhone OS", {768, 1024}}},
        {"ipad-retina", {"iPad", "iPhone OS", {1536, 2048}}},
        {"android", {"Android phone", "Android", {720, 1280}}},
    };
}

// CLI11 would let a negative or overlong number wrap around.
std::uint64_t parseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* const end = text.data() + text.size();
    // Reading must also stop exactly at the end: "12x" yields 12 but leaves the x, so it is
    // refused. An empty text, a sign or a leading space fails at once.
    if (const auto result = std::from_chars(text.data(), end, seed);
        result.ec != std::errc{} || result.ptr != end) {
        throw CLI::ValidationError("--seed", text + " is not a whole number from 0 to 2^64 - 1");
    }
    return seed;
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, std::ostream& help) {
    const auto devices = knownDevices();
    Options options{.seed = std::random_device{}()};

    CLI::App app("Kelvo: spin the bottle, and do what the card says.", "kelvo");
    // The membership check runs before the callback, so `at` is only asked for names that the map
    // holds.
    app.add_option_function<std::string>(
           "--device", [&](const std::string& name) { options.host.device = devices.at(name); },
           "Play as on this device (default: a portrait window)")
        ->check(CLI::IsMember(devices))
        ->type_name("NAME");
    app.add_flag("--fullscreen", options.host.fullscreen, "Fill the screen");
    app.add_option("--country", options.host.country, "Decides the first language (default: the locale's)")
        ->type_name("CC");
    app.add_option("--data-dir", options.host.dataDirectory,
                   "Where the settings are kept (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--seed", [&](const std::string& text) { options.seed = parseSeed(text); },
           "Draw the same cards as before (default: a fresh seed)")
        ->type_name("N");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        help << app.help();
        return std::nullopt;
    }
    return options;
}

} // namespace kelvo
