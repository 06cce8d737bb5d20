/*
 * Keeps a constant table that ties each option's name and usage texts to its range and to a
 * function that sets one field of the settings.
 */
#include "setting_options.h"

namespace wavemix {
namespace {

// The functions store the value unchecked, so the range has to be applied before the call.
constexpr SettingOption kSettingOptions[] = {
    {"--type", "N", "function type", kFunctionTypeRange,
     [](PlotSettings& s, int v) { s.functionType = v; }},
    {"--terms", "N", "number of terms", kTermCountRange,
     [](PlotSettings& s, int v) { s.termCount = v; }},
    {"--radius", "N", "circle radius in pixels", kRadiusRange,
     [](PlotSettings& s, int v) { s.radius = v; }},
    {"--angle", "DEG", "angle in degrees", kAngleRange,
     [](PlotSettings& s, int v) { s.angle = v; }},
    {"--curve",
     "",
     "draw the whole sum curve, not only up to the angle",
     {},
     [](PlotSettings& s, int) { s.showCurve = true; }},
};

}  // namespace

std::span<const SettingOption> SettingOptions() {
    return kSettingOptions;
}

}  // namespace wavemix
