// The start settings of the page, read from the address's query: the names,
// ranges and rules of the window's start options, without their dashes
// (`?type=4&terms=16&radius=100&angle=137&curve=1&simulate=1&zoom=auto`),
// and the page's language (`lang=en`).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plot_settings.h"
#include "window_zoom.h"

namespace wavemix {

// The languages the page speaks, as `lang` names them.
inline constexpr std::string_view kPageLanguages[] = {"de", "en"};

struct AddressStart {
    PlotSettings settings;
    bool simulate = false;
    Zoom zoom{kZoomQuartersMinimum, true};  // the largest that fits, unless asked
    std::string language;                   // one of kPageLanguages; empty: the browser's
};

// Why the address was refused; the page shows the start state and one line.
struct AddressError {
    enum class Kind {
        kNone,
        kBadValue,   // not a whole number in `range`
        kBadZoom,    // not a zoom step nor "auto"
        kBadChoice,  // not one of `choices`
        kRepeated,
        kUnknownName,
        kNotAnOption,  // a value without a name
    };
    Kind kind = Kind::kNone;
    std::string name;  // exactly as given
    std::string value;
    SettingRange range{};
    std::span<const std::string_view> choices;
};

// A flag ("curve", "simulate") is on with the value 1 or no value, off with 0.
using AddressPair = std::pair<std::string, std::string>;

// Reads `pairs`, already decoded, in their order. On an error `start` keeps
// the start state, but takes the language when that pair alone was right, so
// that the notice speaks the language asked for.
AddressError ReadAddress(const std::vector<AddressPair>& pairs, AddressStart& start);

// Whether `settings` lie within the window's ranges, the only ones the
// painter is made for: more terms would write past the term table, and a
// radius of 0 would divide by it. The module's entry points refuse others.
bool WithinRanges(const PlotSettings& settings);

// A name or value as the notice shows it: escaped as the tool's messages
// escape control characters, and cut with "…" after kNoticeTextLength
// characters, so that a long address cannot stretch the page.
inline constexpr std::size_t kNoticeTextLength = 40;
std::string NoticeText(std::string_view text);

}  // namespace wavemix
