// Why a file could not be written, as values, so that each program words it
// in its own language; Describe gives the command-line tool's English line.
#pragma once

#include <string>
#include <string_view>

namespace wavemix {

struct OutputFailure {
    enum class Cause {
        kSystem,         // errorNumber says why
        kFolder,         // the target is a folder
        kDanglingLink,   // a symbolic link to a file that does not exist
        kNoFolder,       // `folder` does not exist
        kNotAFolder,     // `folder` is not a folder
        kSlashAtEnd,     // the name ends in a slash, as a folder's does
        kNobodyReads,    // a FIFO without a reader, not waited for
        kReaderStalled,  // the reader of a FIFO or device took nothing
        kBusy,           // another program holds the file's lock, not waited for
        kEncoder,        // the encoder failed; `detail` says why
    };
    Cause cause = Cause::kSystem;
    int errorNumber = 0;
    std::string target;  // as the user named it; "standard output" for "-"
    std::string folder;
    std::string detail;
};

// One line that names the target and says what is wrong; control characters
// in names and details are shown escaped.
std::string Describe(const OutputFailure& failure);

// `text` with each control character and invalid byte written as an escape
// (\n, \t, \x1b, ...) and each backslash doubled, so that a message stays on
// one line and sends nothing to a terminal but text.
std::string Printable(std::string_view text);

}  // namespace wavemix
