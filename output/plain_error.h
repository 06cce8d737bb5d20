// System errors in the words of a message to the user.
#pragma once

#include <string>

namespace wavemix {

// "no space left on the device" for ENOSPC, and so on; strerror's text for
// the rare ones.
std::string PlainError(int errorNumber);

}  // namespace wavemix
