// The settings that one picture is painted from, with the range and start
// value of each. The window, the command-line tool, the benchmarks and the
// tests all take these facts here.
#pragma once

#include <optional>
#include <string_view>

#include "basics.h"
#include "series_catalog.h"

namespace wavemix {

// A whole-number setting: its bounds and the value that the window starts with.
struct SettingRange {
    int minimum;
    int maximum;
    int start;

    constexpr bool Contains(int value) const { return value >= minimum && value <= maximum; }
};

// A setting as typed on a command line: decimal digits with an optional minus
// sign and nothing else (no blanks, no plus, no fraction, no exponent), within
// `range`. Nothing when the text is not such a number; overflow included.
std::optional<int> ParseSetting(std::string_view text, SettingRange range);

inline constexpr SettingRange kAngleRange{0, 720, 0};  // degrees
inline constexpr SettingRange kTermCountRange{2, 16, 2};
inline constexpr SettingRange kRadiusRange{40, 100, 70};  // pixels
inline constexpr SettingRange kFunctionTypeRange{0, kSeriesCount - 1, 2};
inline constexpr bool kShowCurveAtStart = false;
// The animation turns the angle by one degree a tick: 200° a second.
inline constexpr int kAnimationTickMs = 5;

// Default-constructed, it holds the window's start settings.
struct PlotSettings {
    double angle = kAngleRange.start;  // a whole number of degrees
    int termCount = kTermCountRange.start;
    int radius = kRadiusRange.start;
    FunctionType functionType = kFunctionTypeRange.start;
    bool showCurve = kShowCurveAtStart;
};

}  // namespace wavemix
