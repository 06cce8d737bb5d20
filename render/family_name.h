// How font family names are matched, by every glyph source alike.
#pragma once

#include <string_view>

namespace wavemix {

// The face used when the one asked for is not installed (package
// fonts-dejavu-core), chosen by name rather than left to fontconfig's
// substitution rules, which differ from machine to machine.
inline constexpr char kFallbackFamily[] = "DejaVu Sans";

// Family names compare as fontconfig compares them: ignoring blanks and ASCII
// case, so "dejavu sans" names DejaVu Sans.
bool SameFamilyName(std::string_view a, std::string_view b);

}  // namespace wavemix
