/*
 * Reads and writes single JSON values through boxes over files held in memory. Each test plants
 * raw file text, reads it through a Box and, where writing matters, compares the whole text of the
 * file afterwards.
 */
#include "engine/Box.h"
#include "tests/support/TestGame.h"

namespace kelvo::test {
namespace {

TEST(Boxes, DamageAndWrongTypesCountAsAbsentAndAreReplaced) {
    // Well-formed but 100,000 levels deep, so a parser that recurses once per level could exhaust
    // the stack.
    const std::string endlessNesting =
        R"({"mode":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& content :
         std::vector<std::string>{"", R"({"mode":2)", "\xff\xfe", "[2]", "2", "{}", R"({"mode":"2"})",
                                  R"({"mode":2.5})", R"({"mode":true})", R"({"mode":1e999})", endlessNesting}) {
        SCOPED_TRACE(content.substr(0, 20));
        MemoryFiles files;
        files.contents["mode.json"] = content;
        Box<WholeNumber> mode(files, "mode");
        EXPECT_EQ(mode.get(), std::nullopt);
        mode.setIfAbsent(1);
        EXPECT_THAT(files.contents, ElementsAre(Pair("mode.json", "{\"mode\":1}\n")));
    }
}

TEST(Boxes, WholeNumbersAreReadInAnyFormAndHugeOnesSaturate) {
    using Limits = std::numeric_limits<WholeNumber>;
    // 19.0 is whole and is accepted, unlike 2.5 above. The third number is 2^64 - 1, too large for
    // a signed 64-bit integer, so it is held at the maximum.
    const std::map<std::string, WholeNumber> cases{
        {"19.0", 19}, {"-3", -3}, {"18446744073709551615", Limits::max()}, {"-1e30", Limits::min()}};
    for (const auto& [text, number] : cases) {
        MemoryFiles files;
        files.contents["n.json"] = R"({"n":)" + text + "}";
        EXPECT_EQ(Box<WholeNumber>(files, "n").get(), number) << text;
    }
}

TEST(Boxes, ASettingsFileKeepsItsOtherKeys) {
    MemoryFiles files;
    files.contents["settings.json"] = R"({"other":[1],"name":7})";
    // Only "name" is replaced, because 7 is no string; "other" must survive the rewrite.
    Box<std::string>(files, "settings.json", "name").setIfAbsent("ё");
    EXPECT_EQ(files.contents["settings.json"], "{\"name\":\"ё\",\"other\":[1]}\n");
}

} // namespace
} // namespace kelvo::test
