/*
 * Lays out one option for a usage text, filling lines word by word and starting a new one when the
 * next word would pass column 80.
 */
#include "help_entry.h"

#include <sstream>

namespace wavemix {
namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kDescriptionColumn = 18;

}  // namespace

std::string HelpEntry(std::string_view head, std::string_view description) {
    std::string entry;
    std::string line(head);
    // One blank must separate the two: a head of 17 characters still shares its line, one of 18
    // stands alone.
    if (line.size() + 1 > kDescriptionColumn) {
        entry = line + "\n";
        line.clear();
    }
    line.resize(kDescriptionColumn, ' ');
    bool lineHasWords = false;
    std::istringstream words{std::string(description)};
    for (std::string word; words >> word;) {
        if (lineHasWords && line.size() + 1 + word.size() > kLineWidth) {
            entry += line + "\n";
            line.assign(kDescriptionColumn, ' ');
            lineHasWords = false;
        }
        if (lineHasWords) line += ' ';
        line += word;
        lineHasWords = true;
    }
    return entry + line + "\n";
}

}  // namespace wavemix
