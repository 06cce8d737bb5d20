// One entry of a usage text: an option and its description, broken at spaces
// to fit a terminal of 80 columns.
#pragma once

#include <string>
#include <string_view>

namespace wavemix {

// `head` (the option as typed, indented), then `description` from the
// description column on, or from the next line when `head` reaches it; the
// description's further lines start at that column. Ends with a line break.
std::string HelpEntry(std::string_view head, std::string_view description);

}  // namespace wavemix
