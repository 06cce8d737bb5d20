/*
 * Turns a failure record into one English line. Describe picks the reason by the cause and puts it
 * after the target's name. The names and the encoder's detail pass through Printable first, which
 * walks the text from the front and asks PrintableSequence how many bytes of a non-ASCII character
 * it may copy unchanged.
 */
#include "output_failure.h"

#include "plain_error.h"

namespace wavemix {
namespace {

// The length of the valid UTF-8 sequence at the start of `text` that is not
// a C1 control character; 0 if there is none.
std::size_t PrintableSequence(std::string_view text) {
    // Reads the first byte unchecked, so the text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte gives the length. 0x80 to 0xC1 cannot start a sequence, being continuation
    // bytes or overlong forms, and neither can a byte above 0xF4, which would go past U+10FFFF.
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4
                               : lead >= 0xE0               ? (lead <= 0xEF ? 3 : 0)
                               : lead >= 0xC2               ? 2
                                                            : 0;
    // A sequence cut off by the end of the text is refused: a final 0xC3 is shown as \xc3.
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    }
    // U+0080 to U+009F are control characters too.
    if (lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) return 0;
    return length;
}

}  // namespace

std::string Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text[0]);
        std::size_t taken = 1;
        if (c == '\\') {
            shown += "\\\\";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else if (c >= 0x80 && (taken = PrintableSequence(text)) > 0) {
            shown.append(text.substr(0, taken));
        } else {
            // PrintableSequence may have set this to 0, and the loop would then never advance.
            // Just one byte is escaped and reading resumes at the next, so C2 85 becomes \xc2\x85.
            taken = 1;
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0xF];
        }
        text.remove_prefix(taken);
    }
    return shown;
}

std::string Describe(const OutputFailure& failure) {
    const std::string target = Printable(failure.target);
    const std::string folder = Printable(failure.folder);
    std::string reason;
    switch (failure.cause) {
        case OutputFailure::Cause::kFolder:
            // This is a whole message of its own, so it skips the "cannot write" frame that the
            // other causes share.
            return target + " is a folder";
        case OutputFailure::Cause::kSystem:
            reason = PlainError(failure.errorNumber);
            break;
        case OutputFailure::Cause::kDanglingLink:
            reason = "it is a symbolic link to a file that does not exist";
            break;
        case OutputFailure::Cause::kNoFolder:
            reason = "the folder " + folder + " does not exist";
            break;
        case OutputFailure::Cause::kNotAFolder:
            reason = folder + " is not a folder";
            break;
        case OutputFailure::Cause::kSlashAtEnd:
            reason = "the name ends in a slash, as a folder's does";
            break;
        case OutputFailure::Cause::kNobodyReads:
            reason = "no program reads from it";
            break;
        case OutputFailure::Cause::kReaderStalled:
            reason = "the program that reads from it takes no more data";
            break;
        case OutputFailure::Cause::kBusy:
            reason = "another program is writing it";
            break;
        case OutputFailure::Cause::kEncoder:
            reason = Printable(failure.detail);
            break;
    }
    return "cannot write " + target + ": " + reason;
}

}  // namespace wavemix
