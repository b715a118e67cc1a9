/*
 * Writes a form as a urlencoded body and reads one back. Decoding splits at '&' and '=' before it
 * unescapes, so an escaped separator stays part of its text. The values lie in a sorted map, so
 * equal forms give equal bodies whatever the order in which they were set.
 */
#include "wire/form.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace wire {
namespace {

bool is_unreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

void append_escaped(std::string& out, std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    for (const char c : text) {
        // A plain char may be negative, which would spoil the indices into kHex. As unsigned, 0xE9
        // gives 14 and 9, hence "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (is_unreserved(c))
            out += c;
        else
            out += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
}

/// The byte that `text` opens with, if it opens with a whole "%XX".
std::optional<char> leading_escape(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // The parse stops at the first character that is no hex digit, so "%4G" ends short of the
    // third character and is refused.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::string unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());  // a text never grows in decoding, and a server holds many at once
    while (!text.empty()) {
        const std::optional<char> escaped = leading_escape(text);
        // A broken escape gives up one character at a time: "%4G" yields '%', then '4', then 'G'.
        // An escaped plus, "%2B", stays a plus and does not become a blank.
        out += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return out;
}

/// Takes what precedes the first `separator` off `text`, and the separator with it.
std::string_view take_until(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and its size plus one would reach past the
    // end.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace

Form Form::decode(std::string_view body) {
    Form form;
    while (!body.empty()) {
        std::string_view pair = take_until(body, '&');
        const std::string_view name = take_until(pair, '=');
        // In "a=1&&b" the empty piece is dropped, and b gets an empty value.
        if (!name.empty()) form.values_.insert_or_assign(unescape(name), unescape(pair));
    }
    return form;
}

std::string Form::encode() const {
    std::string body;
    for (const auto& [name, value] : values_) {
        if (!body.empty()) body += '&';
        append_escaped(body, name);
        body += '=';
        append_escaped(body, value);
    }
    return body;
}

Form& Form::set(std::string_view name, std::string_view text) {
    values_.insert_or_assign(std::string(name), std::string(text));
    return *this;
}

Form& Form::set(std::string_view name, int number) {
    return set(name, std::to_string(number));
}

std::string_view Form::text(std::string_view name) const {
    const auto found = values_.find(name);
    // The view points into the map, so it must not be used after that name is set again or the
    // form is gone.
    return found == values_.end() ? std::string_view() : found->second;
}

}  // namespace wire
