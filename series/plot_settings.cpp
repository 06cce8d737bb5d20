/*
 * Parses a setting strictly: the whole text counts or nothing does.
 */
#include "plot_settings.h"

#include <charconv>

namespace wavemix {

std::optional<int> ParseSetting(std::string_view text, SettingRange range) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For "70x" from_chars yields 70 but stops at the x, hence the end check.
    if (text.empty() || error != std::errc() || stop != end || !range.Contains(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace wavemix
