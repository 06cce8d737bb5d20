// Where an encoded picture goes, decided once for every format, as the base
// Unix tools put files in place.
#pragma once

#include <functional>
#include <string>

#include "byte_sink.h"
#include "output_failure.h"

namespace wavemix {

// Writes the whole encoding to the sink and returns true, or returns false
// with `error` set. A failed sink write need not be described: the owner of
// the sink knows why it failed.
using Encoder = std::function<bool(ByteSink& sink, std::string& error)>;

// Asked whenever a FIFO or device has taken nothing for a tenth of a second,
// a FIFO without a reader included, and whenever another writer has held a
// file's lock for that long; true gives up the write.
using GiveUp = std::function<bool()>;

// Puts what `encode` writes at `target`:
// - "-" is standard output, a pipe included, written as the bytes come.
// - An existing file that is not a regular file (a device, a FIFO) is opened
//   and written directly. A FIFO waits for its reader, and a full one for
//   room, as long as `giveUp` says nothing else; without it, as long as it
//   takes. Symbolic links are followed.
// - A regular file, new or old, is made as a new file beside it, flushed to
//   the disk, given the old file's permission bits (a new file: 0666 less the
//   umask) and only then put in place under its name. While it is written it
//   has no name where the file system allows (Linux's unnamed files), so that
//   nothing stays behind whatever ends the process; elsewhere it has a short
//   name that is removed on failure and on every catchable signal.
// - Where replacing the file would change what the user has (a file with
//   other hard links, a file that belongs to someone else) or the folder
//   takes no new file, the encoding is made in memory in full and then
//   written over the file. Writers of one file take turns (an advisory lock
//   on it), and the fatal signals wait while its content is replaced, so that
//   a failure, a catchable signal or a second writer cannot leave it half
//   written.
// A folder, a dangling symbolic link and a file the user may not write are
// refused. On failure returns false with `failure` set.
bool WriteOutput(const std::string& target, const Encoder& encode, OutputFailure& failure,
                 const GiveUp& giveUp = nullptr);

}  // namespace wavemix
