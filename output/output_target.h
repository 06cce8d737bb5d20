// Where an encoded picture goes, decided once for every format, as the base
// Unix tools put files in place.
#pragma once

#include <functional>
#include <string>

#include "byte_sink.h"

namespace wavemix {

// Writes the whole encoding to the sink and returns true, or returns false
// with `error` set. A failed sink write need not be described: the owner of
// the sink knows why it failed.
using Encoder = std::function<bool(ByteSink& sink, std::string& error)>;

// Puts what `encode` writes at `target`:
// - "-" is standard output, a pipe included, written as the bytes come.
// - An existing file that is not a regular file (a device, a FIFO) is opened
//   and written directly; a FIFO waits for its reader. Symbolic links are
//   followed.
// - A regular file, new or old, is written to a temporary file with a short
//   name in its folder, flushed to the disk, given the old file's permission
//   bits (a new file: 0666 less the umask) and renamed into place.
// - Where a rename would change what the user has (a file with other hard
//   links, a file that belongs to someone else) or the folder takes no new
//   file, the encoding is made in memory in full and then written over the
//   file, so that a failed encoding leaves it untouched.
// A folder, a dangling symbolic link and a file the user may not write are
// refused. On failure returns false with `error` one line that names the
// target and says what is wrong. No temporary file stays behind, also when a
// signal ends the process.
bool WriteOutput(const std::string& target, const Encoder& encode, std::string& error);

}  // namespace wavemix
