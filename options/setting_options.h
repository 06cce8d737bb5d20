// The settings of the picture as command-line options, for the window's
// start options and the tool alike: name, range and default from the
// settings' home, and what each sets.
#pragma once

#include <span>
#include <string_view>

#include "plot_settings.h"

namespace wavemix {

struct SettingOption {
    std::string_view name;                             // with its dashes
    std::string_view valueName;                        // shown in usage texts; empty for a flag
    std::string_view meaning;                          // a few English words for usage texts
    SettingRange range;                                // a flag's is unused
    void (*store)(PlotSettings& settings, int value);  // a flag's value is 1
};

std::span<const SettingOption> SettingOptions();

}  // namespace wavemix
