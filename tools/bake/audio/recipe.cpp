/*
 * Turns the text form of a sound into a Recipe, one line at a time. The text is cut into lines, a
 * Line drops the comment and deals out the words, and the Parser picks a branch by the first word
 * and lets it take what it needs. A tempo stays in force for the `notes` lines below it, so the
 * order of those lines matters. What concerns the recipe as a whole is checked at the end, when
 * the last line has been read.
 */
#include "bake/audio/recipe.h"

#include <algorithm>
#include <array>
#include <sstream>

#include <fmt/format.h>

#include "bake/support/error.h"
#include "bake/support/text.h"

namespace bake {
namespace {

struct Instrument {
    std::string_view name;
    // Pasted after `%%MIDI` in the tune, so it is a whole directive: a program number, or a
    // channel for the drums.
    std::string_view midi;
};

constexpr auto kInstruments = std::to_array<Instrument>({
    {"celesta", "program 8"},    {"glockenspiel", "program 9"}, {"vibraphone", "program 11"},
    {"marimba", "program 12"},   {"xylophone", "program 13"},   {"bells", "program 14"},
    {"pizzicato", "program 45"}, {"harp", "program 46"},        {"timpani", "program 47"},
    {"strings", "program 48"},   {"choir", "program 52"},       {"trumpet", "program 56"},
    {"trombone", "program 57"},  {"tuba", "program 58"},        {"muted-trumpet", "program 59"},
    {"horn", "program 60"},      {"brass", "program 61"},       {"bassoon", "program 70"},
    {"clarinet", "program 71"},  {"flute", "program 73"},       {"woodblock", "program 115"},
    {"drums", "channel 10"},
});

/// A line's words, handed out from the left.
class Line {
public:
    // Without a '#', `find` gives npos and the whole line is kept.
    explicit Line(std::string_view text) : words_(split(text.substr(0, text.find('#')))) {}

    bool finished() const { return next_ == words_.size(); }

    std::string word() {
        if (finished()) throw Error("the line ends too soon");
        return words_[next_++];
    }

    double number() { return to_number(word()); }

    /// Up to the next arrow, which is passed over, or to the end.
    Words clause() {
        // From "a b -> c" the first call takes a and b and the second takes c. At the end of the
        // line the result is empty, which is how a layer without effects is read.
        Words words;
        while (!finished()) {
            if (words.emplace_back(word()) != "->") continue;
            words.pop_back();
            break;
        }
        return words;
    }

private:
    Words words_;
    std::size_t next_ = 0;
};

// Takes the instrument's name, then the notes up to an arrow. The unit length is a sixteenth and
// the tempo counts quarters, so at 120 a plain note lasts an eighth of a second.
std::string phrase(Line& line, double tempo) {
    const std::string name = line.word();
    const auto* instrument = std::ranges::find(kInstruments, name, &Instrument::name);
    if (instrument == kInstruments.end())
        throw Error(fmt::format("there is no '{}' to play", name));
    return fmt::format(
        "X:1\nM:none\nL:1/16\nQ:1/4={}\n%%propagate-accidentals not\nK:C\n%%MIDI {}\n%%MIDI "
        "nobeataccents\n"
        "%%MIDI chordattack 0\n!f!{}\n",
        tempo, instrument->midi, fmt::join(line.clause(), " "));
}

class Parser {
public:
    explicit Parser(const Path& folder) : folder_(folder) {}

    void read(Line line) {
        if (line.finished()) return;
        const std::string keyword = line.word();
        if (keyword == "notes" || keyword == "score" || keyword == "synth") {
            read_layer(keyword, line);
        } else if (keyword == "tempo") {
            tempo_ = line.number();
        } else if (keyword == "mix") {
            recipe_.effects = line.clause();
        } else if (keyword == "length" || keyword == "loop") {
            recipe_.length = line.number();
            recipe_.loops = keyword == "loop";
        } else if (keyword == "level") {
            recipe_.level = line.number();
        } else {
            throw Error(fmt::format("'{}' means nothing here", keyword));
        }
        // A branch must use up its line. In "mix a -> b" the clause stops at the arrow, and b is
        // refused here.
        if (!line.finished()) throw Error(fmt::format("'{}' is one word too many", line.word()));
    }

    Recipe finish() && {
        // Level and length start at 0, so a recipe that leaves either of them out fails here too.
        if (recipe_.layers.empty() || recipe_.length <= 0 || recipe_.level >= 0) {
            throw Error("a sound needs a layer, a length or loop, and a level below 0");
        }
        return std::move(recipe_);
    }

private:
    void read_layer(const std::string& kind, Line& line) {
        // Braced initialisers run from left to right, so the first number is the start and the
        // second the peak.
        Layer layer{.start = line.number(), .peak = line.number()};
        if (layer.start < 0) throw Error("a layer cannot start before 0");
        if (kind == "notes") {
            layer.abc = phrase(line, tempo_);
        } else if (kind == "score") {
            // The words are joined again with spaces, so a score's file name may contain them.
            layer.abc = read_file(folder_ / fmt::to_string(fmt::join(line.clause(), " ")));
        } else {
            layer.synth = line.clause();
        }
        layer.effects = line.clause();
        recipe_.layers.push_back(std::move(layer));
    }

    // Only a reference: the folder must outlive the parser.
    const Path& folder_;
    double tempo_ = 120;
    Recipe recipe_;
};

}  // namespace

Recipe parse_recipe(std::string_view text, const Path& folder) {
    Parser parser(folder);
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        blaming(fmt::format("line {}", ++number), [&] { parser.read(Line(line)); });
    }
    return std::move(parser).finish();
}

}  // namespace bake
