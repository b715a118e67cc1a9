/*
 * Reads numbers and texts that may hold anything. parse_integer refuses what is not exact, while
 * parse_number trims, cuts and clamps. clean_text and is_clean_text step through a text with the
 * same printable_opening, so they agree on which characters belong; one replaces the others and
 * the other reports them.
 */
#include "wire/values.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "wire/protocol.h"

namespace wire {
namespace {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blanks alone both searches give npos: the first is cut to the size, and the second wraps
    // to 0 when one is added, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// What stands for a number that is too large or too small even for a double.
double beyond_double(std::string_view number) {
    const std::size_t exponent = number.find_first_of("eE");
    // An exponent is judged by its sign, so "1e-400" is tiny and "1e400" is huge. Without one, a
    // number is tiny if the point comes before its first digit other than 0. The character after
    // the 'e' exists because the caller has already matched the whole number.
    const bool tiny = exponent == std::string_view::npos
                          ? number.find_first_not_of("-0") == number.find('.')
                          : number[exponent + 1] == '-';
    if (tiny) return 0;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    return number.starts_with('-') ? -kInfinity : kInfinity;
}

struct ByteRange {
    unsigned char low;
    unsigned char high;

    bool holds(char c) const {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= low && byte <= high;
    }
};

struct Utf8Form {
    std::size_t length;
    ByteRange first;
    ByteRange second;
};

constexpr ByteRange kTrailing = {0x80, 0xBF};

// Unicode's table of well-formed sequences, less the two blocks of control characters.
constexpr Utf8Form kPrintable[] = {
    {1, {0x20, 0x7E}, {}},        {2, {0xC2, 0xC2}, {0xA0, 0xBF}},
    {2, {0xC3, 0xDF}, kTrailing}, {3, {0xE0, 0xE0}, {0xA0, 0xBF}},
    {3, {0xE1, 0xEC}, kTrailing}, {3, {0xED, 0xED}, {0x80, 0x9F}},
    {3, {0xEE, 0xEF}, kTrailing}, {4, {0xF0, 0xF0}, {0x90, 0xBF}},
    {4, {0xF1, 0xF3}, kTrailing}, {4, {0xF4, 0xF4}, {0x80, 0x8F}},
};

bool opens_with(std::string_view text, const Utf8Form& form) {
    if (text.size() < form.length || !form.first.holds(text[0])) return false;
    // The second byte has its own range because some first bytes narrow it: after 0xE0 it starts
    // at 0xA0, which shuts out overlong forms, and after 0xED it ends at 0x9F, which shuts out
    // surrogates.
    for (std::size_t i = 1; i < form.length; ++i)
        if (!(i == 1 ? form.second : kTrailing).holds(text[i])) return false;
    return true;
}

/// The bytes of the printable character that opens the text: none if another byte does.
std::size_t printable_opening(std::string_view text) {
    for (const Utf8Form& form : kPrintable)
        if (opens_with(text, form)) return form.length;
    return 0;
}

}  // namespace

std::optional<int> parse_integer(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12a" stops short of the end, and an empty text or a leading plus is an error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int> parse_number(std::string_view text) {
    text = trim(text);
    // from_chars would also take "inf" and "nan".
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;

    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::invalid_argument || stop != end) return std::nullopt;
    // from_chars leaves the value untouched when it is out of range, so "1e400" would otherwise
    // read as 0.
    if (error == std::errc::result_out_of_range) value = beyond_double(text);

    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined for a double that int cannot hold. "1e300" gives
    // the largest int, and "-2.9" gives -2.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string clean_text(std::string_view text) {
    std::string clean;
    while (!text.empty()) {
        const std::size_t length = printable_opening(text);
        const std::string_view character = length > 0 ? text.substr(0, length) : "?";
        // Tested with the whole character, so that the cut never splits one: at 254 bytes a
        // two-byte character ends the loop.
        if (clean.size() + character.size() > kMaxTextBytes) break;
        clean += character;
        // A replaced byte has length 0 and must still be consumed, or the loop would not end.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return clean;
}

bool is_clean_text(std::string_view text) {
    if (text.size() > kMaxTextBytes) return false;
    while (!text.empty()) {
        const std::size_t length = printable_opening(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace wire
