/*
 * Counts things by name and turns the counts into lines of text and back, so that tallies printed
 * by separate processes can be added up.
 */
#include "soak/tally.h"

#include <sstream>

#include <fmt/core.h>

namespace zibbo::test {

// Uses find(), so that asking after something that never happened adds no entry to the text or to
// comparisons.
long long Tally::operator[](std::string_view what) const {
    const auto found = counts_.find(what);
    return found == counts_.end() ? 0 : found->second;
}

Tally& Tally::operator+=(const Tally& other) {
    for (const auto& [what, times] : other.counts_) count(what, times);
    return *this;
}

std::string Tally::to_text() const {
    std::string text;
    for (const auto& [what, times] : counts_) text += fmt::format("{:>10}  {}\n", times, what);
    return text;
}

Tally Tally::from_text(const std::string& text) {
    Tally tally;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        long long times = 0;
        std::string what;
        // "  12  frames drawn" gives 12 and "frames drawn".
        if (words >> times >> std::ws && std::getline(words, what)) tally.count(what, times);
    }
    return tally;
}

}  // namespace zibbo::test
