#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace wire {

/// Named texts, as they travel in application/x-www-form-urlencoded bodies. Any bytes survive the
/// round trip, and any bytes decode: a broken escape stands for itself, and of two values with one
/// name the later counts.
class Form {
public:
    static Form decode(std::string_view body);
    std::string encode() const;

    Form& set(std::string_view name, std::string_view text);
    Form& set(std::string_view name, int number);

    bool has(std::string_view name) const { return values_.contains(name); }
    /// Empty when the form has no such name.
    std::string_view text(std::string_view name) const;

    bool operator==(const Form&) const = default;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace wire
