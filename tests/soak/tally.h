#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zibbo::test {

/// How often each thing has happened: the evidence that a run without a fault went anywhere.
class Tally {
public:
    static constexpr std::string_view kGameSeconds = "seconds of game time";

    void count(std::string_view what, long long times = 1) { counts_[std::string(what)] += times; }
    long long operator[](std::string_view what) const;
    Tally& operator+=(const Tally& other);
    bool operator==(const Tally&) const = default;

    /// One line for each thing. Reading passes over the lines that are not of that form.
    std::string to_text() const;
    static Tally from_text(const std::string& text);

private:
    std::map<std::string, long long, std::less<>> counts_;
};

}  // namespace zibbo::test
