// The trace as one text, a line per call, so that a failed comparison shows
// the whole sequence.
#pragma once

#include <string>

#include "recording.h"

namespace wavemix {

inline std::string Join(const OperationTrace& trace) {
    std::string text;
    for (const std::string& line : trace) text += line + "\n";
    return text;
}

}  // namespace wavemix
