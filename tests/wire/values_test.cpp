/*
 * Checks number parsing and text cleaning against tables of input and expected result. Each input
 * goes to both functions of its pair, so the table also shows where they differ or must agree.
 */
#include "wire/values.h"

#include <climits>

#include <gtest/gtest.h>

#include "wire/protocol.h"

namespace wire {
namespace {

TEST(Values, TheGameReadsNumbersLenientlyAndTheServerStrictly) {
    constexpr std::nullopt_t kNone = std::nullopt;
    // 2147483648 is one above INT_MAX: parse_number clamps it and parse_integer refuses it.
    // Likewise -12.9 is cut to -12 by the first only, and 12abc is refused by both.
    const struct {
        std::string text;
        std::optional<int> number;
        std::optional<int> integer;
    } cases[] = {
        {"42", 42, 42},
        {"-2147483648", INT_MIN, INT_MIN},
        {"2147483648", INT_MAX, kNone},
        {"-99999999999999999999", INT_MIN, kNone},
        {std::string(400, '9'), INT_MAX, kNone},
        {"-1e999", INT_MIN, kNone},
        {"1e-999", 0, kNone},
        {"0." + std::string(400, '0') + "1", 0, kNone},
        {" 130\r\n", 130, kNone},
        {"-12.9", -12, kNone},
        {"1e3", 1000, kNone},
        {"", kNone, kNone},
        {" ", kNone, kNone},
        {"-", kNone, kNone},
        {"1e", kNone, kNone},
        {"12abc", kNone, kNone},
        {"nan", kNone, kNone},
        {"inf", kNone, kNone},
    };
    for (const auto& [text, number, integer] : cases) {
        EXPECT_EQ(parse_number(text), number) << text;
        EXPECT_EQ(parse_integer(text), integer) << text;
    }
}

TEST(Values, CleanTextKeepsNamesAndReplacesTheRest) {
    // A rejected byte becomes one question mark, so a surrogate's three bytes give three. Text is
    // cut before a character that would cross the limit: ë needs two bytes where one is left, so
    // it goes, and the letter after it as well.
    const struct {
        const char* what;
        std::string text;
        std::string clean;
    } cases[] = {
        {"any script", "Zoë O'Ka 小明 🦎", "Zoë O'Ka 小明 🦎"},
        {"a question of its own", "Ka?", "Ka?"},
        {"controls", std::string("a\0\n\x1B\x7F\xC2\x9B", 7), "a??????"},
        {"stray and cut-off bytes", "\x80x\xE5\xB0", "?x??"},
        {"overlong", "\xC0\xAF\xE0\x80\xAF", "?????"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyond Unicode", "\xF4\x90\x80\x80", "????"},
        {"cut between characters", std::string(kMaxTextBytes - 1, 'a') + "ëa",
         std::string(kMaxTextBytes - 1, 'a')},
    };
    for (const auto& [what, text, clean] : cases) {
        EXPECT_EQ(clean_text(text), clean) << what;
        EXPECT_EQ(is_clean_text(text), text == clean) << what;
    }
}

}  // namespace
}  // namespace wire
