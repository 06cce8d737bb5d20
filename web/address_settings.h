// The start settings of the page, read from the address's query: the names,
// ranges and rules of the window's start options, without their dashes
// (`?type=4&terms=16&radius=100&angle=137&curve=1&simulate=1`).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plot_settings.h"

namespace wavemix {

struct AddressStart {
    PlotSettings settings;
    bool simulate = false;
};

// Why the address was refused; the page shows the start state and one line.
struct AddressError {
    enum class Kind { kNone, kBadValue, kRepeated, kUnknownName };
    Kind kind = Kind::kNone;
    std::string name;  // as given, without dashes
    std::string value;
    SettingRange range{};
};

// A flag ("curve", "simulate") is on with the value 1 or no value, off with 0.
using AddressPair = std::pair<std::string, std::string>;

// Reads `pairs`, already decoded, in their order. On an error `start` keeps
// the start state.
AddressError ReadAddress(const std::vector<AddressPair>& pairs, AddressStart& start);

}  // namespace wavemix
